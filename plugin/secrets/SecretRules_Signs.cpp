// The rules for secrets that are known by the signs around them.

#include <algorithm>
#include <optional>
#include <string>

#include "secrets/ReadableSigns.h"
#include "secrets/SecretRules.h"
#include "secrets/SecretTable.h"

namespace vorn {

namespace {

bool isAlphanumeric(char32_t c) { return isLetterSign(c) || isDigitSign(c); }

bool isAmong(char32_t c, std::string_view signs) {
  return c != 0 && c < 0x80 && signs.find(static_cast<char>(c)) != std::string_view::npos;
}

// -- Parameters --------------------------------------------------------------------------------------------------

bool isPercentPacked(const ReadableText& text, std::size_t at) {
  return at < text.size() && text.text()[text.begin(at)] == '%';
}

// Whether the name of a secret parameter ends before that place.
bool endsParameterName(const ReadableText& text, std::size_t end) {
  const auto stands = [&](const SecretParameter& parameter) {
    if (parameter.name.size() > end) return false;
    const std::size_t begin = end - parameter.name.size();
    for (std::size_t i = 0; i < parameter.name.size(); ++i) {
      if (text[begin + i] != static_cast<char32_t>(parameter.name[i])) return false;
    }
    return !parameter.isShort || begin == 0 || isAmong(text[begin - 1], "?&;#");
  };
  const auto parameters = secretParameters();
  return std::any_of(parameters.begin(), parameters.end(), stands);
}

// A "&" that the value itself holds is packed; in a URL that is packed as a whole, so is the one that ends the
// value.
std::size_t endOfParameter(const ReadableText& text, std::size_t value) {
  const bool isInPackedUrl = isPercentPacked(text, value - 1);
  std::size_t end = value;
  while (end < text.size() && !isBlankSign(text[end]) && !isAmong(text[end], "\"'<>()[]{};,")) {
    if (isAmong(text[end], "&#") && (isInPackedUrl || !isPercentPacked(text, end))) break;
    ++end;
  }
  return end;
}

// -- Addresses ---------------------------------------------------------------------------------------------------

// Signs that part words in scripts beyond ASCII.
bool isPunctuation(char32_t c) {
  return (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || c == 0xAB || c == 0xBB || c == 0xFFFD;
}

bool isOfLocalPart(char32_t c) {
  if (c >= 0x80) return !isPunctuation(c) && !isBlankSign(c);
  return isAlphanumeric(c) || isAmong(c, "._+-'!$*^%~");
}

bool isOfDomain(char32_t c) {
  return c >= 0x80 ? isLetterSign(c) : isAlphanumeric(c) || c == '.' || c == '-' || c == '_';
}

// Who signs in within a URL may have a password: "https://name:password@host".
std::size_t beginOfUserInfo(const ReadableText& text, std::size_t begin, std::size_t bound) {
  constexpr std::size_t kLongest = 256;
  if (begin == 0 || text[begin - 1] != ':') return begin;
  std::size_t at = begin - 1;
  while (at > bound && begin - at < kLongest && (isOfLocalPart(text[at - 1]) || text[at - 1] == ':')) --at;
  return at >= 2 && text[at - 1] == '/' && text[at - 2] == '/' ? at : begin;
}

// A local part in quotes, which may hold anything; but what stands in quotes before a sign that begins a text of
// its own is none.
std::size_t beginOfQuotedPart(const ReadableText& text, std::size_t at, std::size_t bound) {
  constexpr std::size_t kLongest = 64;
  if (at <= bound || text[at - 1] != '"') return at;
  for (std::size_t i = at - 1; i > bound && at - i < kLongest; --i) {
    if (text[i - 1] == '"') return isAlphanumeric(text[i]) ? i - 1 : at;
  }
  return at;
}

// -- Codes -------------------------------------------------------------------------------------------------------

std::size_t endOfDigits(const ReadableText& text, std::size_t at) {
  while (isDigitSign(text[at])) ++at;
  return at;
}

// The end of a telephone number that begins there, or 0: with a plus and any common way to part its digits, or
// long and in one piece.
std::size_t endOfTelephoneNumber(const ReadableText& text, std::size_t at) {
  constexpr std::size_t kMostDigits = 15;
  constexpr std::size_t kFewestAfterPlus = 7;
  constexpr std::size_t kFewest = 9;
  constexpr std::size_t kLongest = 32;
  const bool hasPlus = text[at] == '+';
  const std::string_view between = hasPlus ? " -.()/" : "-.";
  std::size_t digits = 0;
  std::size_t end = at;
  for (std::size_t i = hasPlus ? at + 1 : at; i < at + kLongest && digits < kMostDigits; ++i) {
    if (isDigitSign(text[i])) {
      ++digits;
      end = i + 1;
    } else if (!isAmong(text[i], between)) {
      break;
    }
  }
  // What is ended with "#" was typed by whom the number has reached.
  if (isDigitSign(text[end]) || text[end] == '#') return 0;
  return digits >= (hasPlus ? kFewestAfterPlus : kFewest) ? end : 0;
}

// -- Packed data -------------------------------------------------------------------------------------------------

constexpr std::string_view kPackedWordEnds = " \t\r\n\"'<>()[]{};,:&?";

// Shorter runs of these letters are words.
constexpr std::size_t kShortestPacked = 40;
constexpr std::size_t kShortestPaddedPacked = 16;

bool isAsciiAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The bytes that a packed field holds; absent when the word is none.
std::optional<std::size_t> packedBytes(std::string_view word) {
  // Paths, and numbers such as those by which calendars know their appointments.
  if (word.starts_with('/') || word.starts_with('~') || word.starts_with('.')) return std::nullopt;
  if (word.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos) return std::nullopt;
  const bool isSignedToken = word.starts_with("eyJ");
  std::size_t end = word.size();
  while (end > 0 && word.size() - end < 2 && word[end - 1] == '=') --end;
  const bool isPadded = end < word.size();
  std::size_t letters = 0;
  bool hasDigit = false;
  for (std::size_t i = 0; i < end; ++i) {
    const char c = word[i];
    // A JSON writer may put a backslash before a slash.
    if (c == '\\' && i + 1 < end && word[i + 1] == '/') continue;
    const bool isPacked =
        isAsciiAlphanumeric(c) || c == '+' || c == '/' || (isSignedToken && (c == '.' || c == '-' || c == '_'));
    if (!isPacked) return std::nullopt;
    hasDigit = hasDigit || (c >= '0' && c <= '9');
    ++letters;
  }
  if (letters < (isPadded || isSignedToken ? kShortestPaddedPacked : kShortestPacked)) return std::nullopt;
  // Long names are no data.
  if (!isPadded && !hasDigit) return std::nullopt;
  return letters * 3 / 4;
}

}  // namespace

void coverParameters(const ReadableText& text, CoveredRanges& ranges) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t value = at + 1;
    if (text[at] != '=' || !endsParameterName(text, at) || standsNoSecret(text, value)) {
      ++at;
      continue;
    }
    at = endOfParameter(text, value);
    ranges.add(text.begin(value), text.begin(at));
  }
}

void coverAddresses(const ReadableText& text, CoveredRanges& ranges) {
  std::size_t last = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '@') continue;
    std::size_t begin = at;
    while (begin > last && isOfLocalPart(text[begin - 1])) --begin;
    begin = beginOfUserInfo(text, begin, last);
    if (begin == at) begin = beginOfQuotedPart(text, begin, last);
    std::size_t end = at + 1;
    while (end < text.size() && (isOfDomain(text[end]) || text[end] == '@')) ++end;
    while (end > at + 1 && isAmong(text[end - 1], ".-_")) --end;
    if (end - begin == 1) continue;
    ranges.add(text.begin(begin), text.begin(end));
    last = end;
    at = end - 1;
  }
}

void coverDialledCodes(const ReadableText& text, CoveredRanges& ranges) {
  constexpr std::size_t kFewestDigits = 3;
  constexpr std::size_t kMostDigits = 8;
  // Whether what is dialled has come to the machine that answers, and has ended an entry there.
  bool hasEntry = false;
  for (std::size_t at = 0; at < text.size();) {
    const bool hasStar = text[at] == '*';
    const std::size_t digits = hasStar ? at + 1 : at;
    const std::size_t end = endOfDigits(text, digits);
    if (end == digits) {
      hasEntry =
          (hasEntry && isAmong(text[at], ",*#")) || (text[at] == '#' && at > 0 && isDigitSign(text[at - 1]));
      ++at;
      continue;
    }
    const char32_t before = at == 0 ? 0 : text[at - 1];
    const bool hasHash = text[end] == '#';
    bool isCode = false;
    if (hasStar) {
      isCode = hasHash || before == ',';
    } else if (before == ',') {
      // A single digit answers a question of the machine, such as 0 for no number of one's own.
      isCode = hasEntry && end - digits > 1;
    } else if (hasHash && !isAlphanumeric(before) && before != '#') {
      isCode = end - digits >= kFewestDigits && end - digits <= kMostDigits;
    }
    const std::size_t next = hasHash ? end + 1 : end;
    if (isCode) ranges.add(text.begin(at), text.begin(next));
    at = end;
  }
}

void coverPackedData(const ReadableText& text, CoveredRanges& ranges) {
  const std::string_view raw = text.text();
  for (std::size_t at = 0; at < raw.size();) {
    const std::size_t end = std::min(raw.find_first_of(kPackedWordEnds, at), raw.size());
    if (const auto bytes = packedBytes(raw.substr(at, end - at))) {
      ranges.add(at, end, "<base64, " + std::to_string(*bytes) + " bytes>");
    }
    at = end + 1;
  }
}

void coverCodes(const ReadableText& text, std::size_t from, std::size_t to, CoveredRanges& ranges) {
  constexpr std::size_t kFewestDigits = 4;
  for (std::size_t at = from; at < to;) {
    const bool isWordBegin = at == 0 || !isAlphanumeric(text[at - 1]);
    if (isWordBegin && (text[at] == '+' || isDigitSign(text[at]))) {
      if (const std::size_t end = endOfTelephoneNumber(text, at); end != 0) {
        at = end;
        continue;
      }
    }
    if (!isDigitSign(text[at])) {
      ++at;
      continue;
    }
    // The whole word: a code may begin or end with letters.
    std::size_t begin = at;
    while (begin > from && isAlphanumeric(text[begin - 1])) --begin;
    std::size_t end = at;
    while (end < to && isAlphanumeric(text[end])) ++end;
    if (end - begin >= kFewestDigits) ranges.add(text.begin(begin), text.begin(end));
    at = end;
  }
}

}  // namespace vorn
