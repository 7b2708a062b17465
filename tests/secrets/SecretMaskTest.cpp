#include "secrets/SecretMask.h"

#include <gmock/gmock.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "lab/client/CoveredJson.h"
#include "lab/client/InvitationWords.h"
#include "secrets/CoveredLater.h"
#include "secrets/HarmlessTexts.h"
#include "tests/support/Texts.h"
#include "util/CoveredValue.h"

namespace vorn {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using Cases = std::vector<std::pair<std::string, std::string>>;

// Covering again must change nothing: a text passes several outputs on its way.
void expectCovered(const Cases& cases) {
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(SecretMask::covered(text), shown) << text;
    EXPECT_EQ(SecretMask::covered(shown), shown) << text;
  }
}

// A head is seen by anybody: a number that may be a passcode is none.
TEST(CoveredLater, ShowsNothingUncoveredButItsHead) {
  const Cases heads{{R"(1;{"password":"s3cret"})", "1;"},
                    {"0;Error 3000", "0;"},
                    {"200;", "200;"},
                    {"8472;1", ""},
                    {";1", ""},
                    {"847291", ""},
                    {"s3;x", ""},
                    {"", ""}};
  for (const auto& [text, head] : heads) EXPECT_EQ(CoveredLater(text).head(), head) << text;
  EXPECT_EQ(CoveredLater(R"({"password":"s3cret"})").covered(), R"({"password":"******"})");
}

TEST(SecretMask, CoversValuesOfSecretKeysAndLeavesWhatTellsOfThem) {
  expectCovered({
      {R"({"meetingPassword" : "a\"b}c", "usePMI" : false})",
       R"({"meetingPassword" : "******", "usePMI" : false})"},
      {R"({"requiredMeetingPassword":true,"password":"","token":null})",
       R"({"requiredMeetingPassword":true,"password":"","token":null})"},
      {R"({"pwd":12345,"a":1})", R"({"pwd":"******","a":1})"},
      {R"({"getMeetingPasswordMinLength":10,"passwordRules":"letters"})",
       R"({"getMeetingPasswordMinLength":10,"passwordRules":"letters"})"},
      {R"({"alternateHosts":["x]y","z"],"subject":"s"})", R"({"alternateHosts":"******","subject":"s"})"},
      {R"({"Email":"nobody","name":"n"})", R"({"Email":"******","name":"n"})"},
      {R"("{\"passcode\":\"9\\\"9\",\"a\":\"b\"}")", R"("{\"passcode\":\"******\",\"a\":\"b\"}")"},
      {R"({"email of a@b.c" : "x", "s":1})", R"({"email of ******" : "******", "s":1})"},
      {R"({"passcode":"never closed)", R"({"passcode":"******)"},
      {"\"hostPasscode\" = 4711;", "\"hostPasscode\" = \"******\";"},
      {"<key>meetingPassword</key>\n<string>hunter</string>",
       "<key>meetingPassword</key>\n<string>******</string>"},
      {R"({"thirdPartyAudio":"Dial +1 303 555 0166, then 445566# or 1234"})",
       R"({"thirdPartyAudio":"Dial +1 303 555 0166, then ****** or ******"})"},
      {R"({"thirdPartyAudio":"Dial 303-555-0166, then 0303 5550"})",
       R"({"thirdPartyAudio":"Dial 303-555-0166, then ****** ******"})"},
  });
}

TEST(SecretMask, CoversWhatStandsBehindALabelInAnyMarkup) {
  expectCovered({
      {"Passcode: 12;34 next", "Passcode: ****** next"},
      {"<b>Passcode:</b>&nbsp;<i>9x9</i>", "<b>Passcode:</b>&nbsp;<i>******</i>"},
      {R"(Line\nMeeting Password:\n 42 end)", R"(Line\nMeeting Password:\n ****** end)"},
      {"Passcode<a href=mailto:me@x.org>: 42 end", "Passcode<a href=mailto:******>: ****** end"},
      {"<tr><td>Passcode</td>\n  <td class=\"a\">blue</td></tr>",
       "<tr><td>Passcode</td>\n  <td class=\"a\">******</td></tr>"},
      {"Passcode\t562780\nNext", "Passcode\t******\nNext"},
      {"Passcode: 562 780 Next", "Passcode: ****** Next"},
      {"Passcode:\nKenncode: 4711", "Passcode:\n****** ******"},
      {"Passcode (if asked): x9 Next", "Passcode (if asked): ****** Next"},
      {"Passcode (Kenncode: 88 here): x9 Next", "Passcode (Kenncode: ****** here): ****** Next"},
      {"pwd<Kenncode: q7 >@ Next", "pwd<Kenncode: ****** >****** Next"},
      {"The passcode is 471108.", "The passcode is ******"},
      {"passcode \"gate 88\", room 7", "passcode \"******\", room 7"},
      {"Host key: 88#, PIN 4455, code 778899# now", "Host key: ****** PIN ****** code ****** now"},
      {"code ab7# now; Clave de acceso: q7Zx", "code ****** now; Clave de acceso: ******"},
      {"%E5%AF%86%E7%A0%81: q7Zx Code d&rsquo;acc&egrave;s: 8",
       "%E5%AF%86%E7%A0%81: ****** Code d&rsquo;acc&egrave;s: ******"},
      {"Authorization: Bearer abc.d3f4", "Authorization: Bearer ******"},
      {"PASSCODE：ａｂ１ Next", "PASSCODE：****** Next"},
      {"C&oacute;digo de acceso: a; MOT DE PASSE : « b »",
       "C&oacute;digo de acceso: ****** MOT DE PASSE : «******»"},
      {"Co\u0301digo de acceso: a", "Co\u0301digo de acceso: ******"},
  });
}

// The words of the service's invitations and those of other programs that write such letters.
TEST(SecretMask, KnowsTheLabelInEveryLanguage) {
  std::vector<std::string> labels = {"Mot de passe", "Code d’accès",   "Contraseña", "Senha",       "Wachtwoord",
                                     "Lösenord",     "Код доступа",    "ПАРОЛЬ",     "密码",        "密碼",
                                     "パスコード",   "会議パスワード", "암호",       "비밀번호",    "Hasło",
                                     "Mật khẩu",     "Şifre",          "סיסמה",      "كلمة المرور", "รหัสผ่าน"};
  for (const char* language : {"en", "de", "fr", "es"}) {
    const vornlab::InvitationWords& words = vornlab::invitationWords(language);
    ASSERT_STREQ(words.language, language);
    labels.emplace_back(words.passcode);
    for (const char* plain : {words.keepPrivate, words.meetingId, words.dial, words.firstTime, words.help}) {
      EXPECT_EQ(SecretMask::covered(plain), plain);
    }
  }
  for (const std::string& label : labels) {
    for (const std::string between : {": ", ":\n", "\t", "</td><td>", " : "}) {
      EXPECT_EQ(SecretMask::covered(label + between + "q7Zx"), label + between + "******");
    }
    EXPECT_EQ(SecretMask::covered(label + " 471108"), label + " ******");
  }
}

TEST(SecretMask, CoversParametersAddressesAndCodesInEveryPacking) {
  expectCovered({
      {"Join https://vorn.us/j/8123?pwd=QWxhZGRpbg.1&from=a now",
       "Join https://vorn.us/j/8123?pwd=******&from=a now"},
      {"https://vorn.us/j/8123?x=1&PWD=abc#top", "https://vorn.us/j/8123?x=1&PWD=******#top"},
      {"go?url=j%3Fpwd%3Dsecret%26x%3D1&x=1", "go?url=j%3Fpwd%3D******%26x%3D1&x=1"},
      {"go?u=j%253Ftk%253Dsecret", "go?u=j%253Ftk%253D******"},
      {"?a=1&amp;zak=s3cret&amp;pw=b", "?a=1&amp;zak=******&amp;pw=******"},
      {"?passcode=a%26b&x=1", "?passcode=******&x=1"},
      {"Write to john.doe+x@example.com, or <mailto:jane%40example.com>.", "Write to ******, or <mailto:******>."},
      {"to jane%2540example.com, jane%252540example.com or jane%25252540example.com",
       "to ******, ****** or ******"},
      {"john&#64;example.com, jane\\u0040example.com, \"j d\"@x.org", "******, ******, ******"},
      {"anna.müller@mail.example und ann＠x.org。", "****** und ******。"},
      {"https://me:p4ss@host.example/x", "https://******/x"},
      {"+16465550100,,81234567890#,,,,*123456#", "+16465550100,,81234567890#,,,,******"},
      {"+1 646 555,,123456789#,,1,,4711#", "+1 646 555,,123456789#,,1,,******"},
      {"tel:%2B1646,,812345678%23,,%2A471108%23", "tel:%2B1646,,812345678%23,,******"},
      {"ATTENDEE:mailto:anna@corp.exa\r\n mple\r\nX:?pwd=abc\r\n def\r\n",
       "ATTENDEE:mailto:******\r\nX:?pwd=******\r\n"},
      {R"({"id" : "a-b@x.org", "b":"@team"})", R"({"id" : "******", "b":"******"})"},
      {R"({"proto":"CgVoZWxsbxIFd29ybGQaBWFnYWluIgVvbmNlICoFbW9yZSE="})", R"({"proto":"<base64, 35 bytes>"})"},
  });
}

TEST(SecretMask, LeavesWhatIsNoSecretReadable) {
  for (const std::string text :
       {"", "6", "4;81234567890;msOutlook;0", "größer — 会議", "Décisions, 12:30", "room *12a# here",
        "The passcode must:\nhave at least 10 characters", "Passcode: at least 10 characters",
        "passcode: off -> on", "[x] Passcode  [******]  Passcode help", "Passcode\nWaiting room\nMeeting",
        "least length of a passcode  10  getMeetingPasswordMinLength", "error code 31131, exit code: 2, code 5003",
        "Only people who have the invitation link or the passcode can join", "meet @ 5, issue #1234",
        "/home/x/Documents/VornOutlookPlugin/kT3vQ9xZRpmW1sLd7nYb2A/aVeryLongFolder1",
        "040000008200E00074C5B7101A82E00800000000B0F3C5", "isEnableAllowDenyJoinMeetingRegionForEverybodyHere"}) {
    EXPECT_EQ(SecretMask::covered(text), text);
  }
}

TEST(SecretMask, FollowsKeysThroughDocuments) {
  const auto document = nlohmann::json::parse(R"({"meetingPassword":{"value":"x1","decidedBy":"profile"},
    "pin":4711,"list":[{"email":"a"},true],"of a@b.c":"?tk=1","alternateHosts":[],"passwordMinLength":6})");
  const auto expected = nlohmann::json::parse(R"({"meetingPassword":{"value":"******","decidedBy":"profile"},
    "pin":"******","list":[{"email":"******"},true],"of ******":"?tk=******","alternateHosts":[],
    "passwordMinLength":6})");
  EXPECT_EQ(vornlab::coveredJson(document), expected);
  const auto alike = nlohmann::ordered_json::parse(R"({"a@b.c":1,"******":2,"d@b.c":3,"****** 3":4})");
  EXPECT_EQ(vornlab::coveredJson(alike).dump(), R"({"******":1,"****** 2":2,"****** 3":3,"****** 3 2":4})");
  const Value value = Value::dictionaryFromPairs({{"pin", 4711},
                                                  {"hosts", Value::Array{"a@b.c"}},
                                                  {"passcode", Value::dictionaryFromPairs({{"value", "x"}})}});
  const Value seen = covered(value);
  EXPECT_EQ(seen["pin"].text(), "******");
  EXPECT_EQ(seen["hosts"].items()[0].text(), "******");
  EXPECT_EQ(seen["passcode"]["value"].text(), "******");
}

TEST(SecretMask, SaysHowMuchOfALongTextIsLeftOut) {
  const std::string shown = SecretMask::coveredAndCut(std::string(100'000, ' ') + "end", 1000);
  EXPECT_LT(shown.size(), 1100u);
  EXPECT_THAT(shown, HasSubstr("<99003 bytes more>"));

  std::string wide;
  for (int i = 0; i < 2000; ++i) wide += "ö";
  EXPECT_THAT(SecretMask::coveredAndCut("a" + wide, 1000), Not(HasSubstr("\xC3…"))) << "cut inside a character";
}

// Texts that invite a reader to start over at every step; the program's time limit tells.
TEST(SecretMask, AnswersHostileTextsInLinearTime) {
  const char* const parts[] = {"\"",
                               "\\\"",
                               "passcode",
                               "passcode:",
                               "passcode:< ",
                               "passcode-",
                               "passcode ",
                               "passcode (",
                               "code 1 ",
                               "Kenncode: \"",
                               "\"pwd\":",
                               "\"pwd\":[",
                               "\"email\" : \"\\",
                               "\"thirdPartyAudio\":\"",
                               "pwd=",
                               "tk=1&",
                               "@",
                               "a@",
                               "//a:",
                               "\\",
                               "*1",
                               "1#,",
                               "+1",
                               "<",
                               "A",
                               "%25",
                               "&amp;",
                               "\r\n "};
  for (const char* part : parts) {
    EXPECT_FALSE(SecretMask::covered(repeated(part, 1'000'000 / std::strlen(part))).empty()) << part;
  }
}

// What has been seen harmless is known by its whole text: one byte more, the same place, or too great a length,
// and it is read again.
TEST(SecretMask, RemembersHarmlessTextsAndNothingThatOnlyLooksLikeThem) {
  HarmlessTexts harmless;
  const std::string longest(127, 'a');
  for (const std::string& text : {std::string("Meeting"), std::string("a\0b", 3), longest, longest + "a"})
    harmless.remember(text);
  EXPECT_TRUE(harmless.contains("Meeting") && harmless.contains(std::string("a\0b", 3)) &&
              harmless.contains(longest));
  EXPECT_FALSE(harmless.contains("Meeting1") || harmless.contains("a") || harmless.contains(longest + "a"));
  for (int i = 0; i < 2000; ++i) {
    const std::string text = "room" + std::to_string(i);
    EXPECT_EQ(SecretMask::covered(text), text);
    EXPECT_EQ(SecretMask::covered("Passcode: " + text), "Passcode: ******") << text;
    EXPECT_EQ(SecretMask::covered(text), text);
  }
}

}  // namespace
}  // namespace vorn
