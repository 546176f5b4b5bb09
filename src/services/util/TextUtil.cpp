/*
 * Converts names, numbers, times and lists to text or ids and back, and draws debug outlines. The
 * parsers share one pattern: trim, drop a plus sign, require the whole text to be consumed, and
 * write the output only on success. Date conversions go through one clamping step, so extreme
 * inputs end at a limit instead of overflowing. Joined lists use commas while the list splitter
 * expects underscores, so the two are not inverses. The state kept between calls is the serial
 * counter and a compiled pattern, besides the shared random source.
 */
#include "services/util/TextUtil.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <limits>
#include <regex>

#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/view3d/DebugLines.h"

namespace services {

namespace {

// Calls `unit` with each UTF-16 code unit of a UTF-8 text. Bytes that do not form a
// valid sequence count as U+FFFD, so any byte string has a defined id.
template <typename Fn>
void ForEachUtf16Unit(std::string_view text, Fn&& unit) {
    // A bad sequence consumes one byte, and decoding resumes at the next. The bytes C0 80
    // therefore yield two replacement units, one for the lead byte and one for the stray
    // continuation byte.
    constexpr uint32_t kReplacement = 0xFFFD;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        uint32_t cp = kReplacement;
        size_t length = 1;
        if (b0 < 0x80) {
            cp = b0;
        } else {
            size_t extra = 0;
            uint32_t min = 0;
            if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; min = 0x80; }
            else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; min = 0x800; }
            else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; min = 0x10000; }
            // The bounds test comes first, so a sequence cut off by the end of the text is
            // rejected before its missing bytes are read.
            bool valid = extra > 0 && i + extra < n;
            for (size_t k = 1; valid && k <= extra; ++k) {
                const auto b = static_cast<unsigned char>(text[i + k]);
                if ((b & 0xC0) != 0x80) valid = false;
                else cp = (cp << 6) | (b & 0x3F);
            }
            // Comparing with min rejects overlong forms, and the surrogate range is excluded
            // because UTF-8 may not encode it.
            if (valid && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                length = extra + 1;
            } else {
                // cp already holds bits of the failed sequence, so it has to be set back.
                cp = kReplacement;
            }
        }
        // Code points above the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600 after
        // the subtraction, which gives D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(static_cast<uint32_t>(0xD800 + (cp >> 10)));
            unit(static_cast<uint32_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            unit(cp);
        }
        i += length;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A decimal integer with optional surrounding white space and sign, as the version and
// list texts are written.
template <typename T>
bool ParseInteger(std::string_view text, T& out) {
    text = Trim(text);
    // std::from_chars accepts a leading minus but not a plus, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text rejects trailing characters such as "12a"; a value outside T's
    // range is reported through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool ParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan", which the finite test turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Takes long double so that callers can multiply and add without 64-bit integer overflow. Where
// long double is no wider than double, kMax rounds up to 2^63, so the comparison must be >= to
// keep the cast in range.
engine::DateTime ClampedTicks(long double ticks) {
    constexpr long double kMax = static_cast<long double>(std::numeric_limits<int64_t>::max());
    if (ticks < 0) return engine::DateTime(0);
    if (ticks >= kMax) return engine::DateTime(std::numeric_limits<int64_t>::max());
    return engine::DateTime(static_cast<int64_t>(ticks));
}

template <typename T>
std::string Join(const std::vector<T>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += TextUtil::kJoinSeparator;
        out += std::to_string(values[i]);
    }
    return out;
}

int32_t gSerialCounter = 0;

}  // namespace

// The arithmetic is unsigned, so the multiplication wraps in a defined way. Folding the top four
// bits back and clearing them keeps h below 2^28 after each unit. "AB" gives 65 * 2096 + 66 =
// 136306. Changing any constant or the UTF-16 step changes the ids.
int32_t TextUtil::HashName(std::string_view name) {
    uint32_t h = 0;
    ForEachUtf16Unit(name, [&h](uint32_t c) {
        h = h * 2096u + c;
        const uint32_t g = h & 0xF0000000u;
        if (g != 0) {
            h ^= g >> 24;
            h &= 0x0FFFFFFFu;
        }
    });
    return static_cast<int32_t>(h & 0x7FFFFFFFu);
}

bool TextUtil::RollPercent(int32_t percent) {
    // The number is drawn whatever the percentage, so even a certain result advances the shared
    // random source.
    const int32_t roll = engine::Random::Shared().Range(0, 100);
    return roll >= 100 - std::min(percent, 100);
}

bool TextUtil::SplitVersion(std::string_view text, int32_t& major, int32_t& minor, int32_t& patch) {
    const size_t first = text.find('.');
    if (first == std::string_view::npos) return false;
    const size_t second = text.find('.', first + 1);
    if (second == std::string_view::npos) return false;
    int32_t a = 0, b = 0, c = 0;
    if (!ParseInteger(text.substr(0, first), a) || !ParseInteger(text.substr(first + 1, second - first - 1), b) ||
        !ParseInteger(text.substr(second + 1), c))
        return false;
    major = a;
    minor = b;
    patch = c;
    return true;
}

engine::DateTime TextUtil::FromUnixSeconds(int64_t seconds) {
    return ClampedTicks(static_cast<long double>(engine::DateTime::kUnixEpochTicks) +
                        static_cast<long double>(seconds) * engine::DateTime::kTicksPerSecond);
}

// Counts from tick zero, not from the Unix epoch as FromUnixSeconds does.
engine::DateTime TextUtil::FromMilliseconds(int64_t milliseconds) {
    return ClampedTicks(static_cast<long double>(milliseconds) * engine::DateTime::kTicksPerMillisecond);
}

// Positive when the first time is the later one: 10:15 against 9:50 gives 60 - 35 = 25.
int32_t TextUtil::MinutesBetween(int32_t hour1, int32_t minute1, int32_t hour2, int32_t minute2) {
    if ((hour1 == 0 && hour2 == 24) || (hour1 == 24 && hour2 == 0)) return 0;
    return (hour1 - hour2) * 60 + (minute1 - minute2);
}

// Both ends are included. A window from 22:00 to 6:00 becomes 1320 <= t <= 360, which no time
// meets.
bool TextUtil::IsInTimeWindow(int32_t startHour, int32_t startMinute, int32_t endHour, int32_t endMinute,
                              int32_t hour, int32_t minute) {
    const int32_t t = hour * 60 + minute;
    return startHour * 60 + startMinute <= t && t <= endHour * 60 + endMinute;
}

void TextUtil::AddMinutes(int32_t hour, int32_t minute, int32_t minutesToAdd, int32_t& outHour,
                          int32_t& outMinute) {
    // For 10:50 plus 75 minutes the sum is 50 + 15 = 65, so the hour becomes 10 + 1 + 1 = 12 and
    // the minute 5.
    const int32_t sum = minute + minutesToAdd % 60;
    outHour = hour + minutesToAdd / 60 + (sum > 60 ? 1 : 0);
    outMinute = sum > 60 ? sum - 60 : sum;
}

void TextUtil::DebugAssert(bool condition, std::string_view message) {
    (void)condition;
    (void)message;
}

std::string TextUtil::NormalizeName(std::string_view name) {
    // Trimming comes before the replacement, so outer white space vanishes instead of becoming
    // underscores. Inner characters map one to one: " Big-Jet  7" gives "big_jet__7", with two
    // underscores for two spaces.
    std::string out(Trim(name));
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '\t' || c == ' ' || c == '-') c = '_';
    }
    return out;
}

bool TextUtil::SameName(std::string_view a, std::string_view b) { return NormalizeName(a) == NormalizeName(b); }

std::string TextUtil::FourDigits(int32_t value) {
    // The range test also protects the padding below, whose unsigned 4 - size would wrap for
    // longer texts.
    if (value < 0 || value > 9999) return {};
    std::string digits = std::to_string(value);
    return std::string(4 - digits.size(), '0') + digits;
}

int32_t TextUtil::NextSerial() { return ++gSerialCounter; }

int64_t TextUtil::SecondsSince(engine::DateTime from) {
    return (engine::DateTime::Now().Ticks() - from.Ticks()) / engine::DateTime::kTicksPerSecond;
}

bool TextUtil::TryParseInt(std::string_view text, int32_t& value) {
    // The integer path goes first; the decimal path then handles texts such as "2.5", which gives
    // 2, and "3.5", which gives 4. "3000000000" fails the first and parses in the second, but the
    // range test refuses it.
    if (ParseInteger(text, value)) return true;
    double d = 0;
    if (!ParseDouble(text, d)) return false;
    const double rounded = std::nearbyint(d);  // the default rounding mode: half to even
    if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(rounded);
    return true;
}

std::string TextUtil::JoinLongs(const std::vector<int64_t>& values) { return Join(values); }
std::string TextUtil::JoinInts(const std::vector<int32_t>& values) { return Join(values); }

int64_t TextUtil::SecondsToMilliseconds(float seconds) {
    const double ms = static_cast<double>(seconds) * 1000.0;
    // NaN and both infinities give 0; only finite values are clamped to the limits.
    if (!std::isfinite(ms)) return 0;
    // The bound lies just below 2^63, about 9.22e18, so the cast further down cannot overflow.
    if (ms >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (ms <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(ms);
}

int64_t TextUtil::NowUnixSeconds() { return engine::DateTime::UnixSecondsNow(); }

int64_t TextUtil::TimeUntilUnixSeconds(int64_t seconds) {
    return FromUnixSeconds(seconds).Ticks() - FromUnixSeconds(NowUnixSeconds()).Ticks();
}

// Integer division drops the fraction: 3 gives 333, and values above 1000 give 0.
int32_t TextUtil::ThousandOver(int32_t value) { return value == 0 ? 0 : 1000 / value; }

int64_t TextUtil::TicksToMilliseconds(int64_t ticks) { return ticks / engine::DateTime::kTicksPerMillisecond; }

// An empty part fails the whole list, so "1__2" and "1_2_" give nullopt, while wholly empty text
// is a valid empty list.
std::optional<std::vector<int64_t>> TextUtil::SplitLongs(std::string_view text) {
    std::vector<int64_t> out;
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('_', start);
        int64_t value = 0;
        if (!ParseInteger(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                          value))
            return std::nullopt;
        out.push_back(value);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::string TextUtil::AppendNumber(std::string_view text, int64_t number) {
    std::string out(text);
    out += kNumberSeparator;
    out += std::to_string(number);
    return out;
}

std::optional<float> TextUtil::ParseSignedFloat(std::string_view text) {
    bool negate = false;
    if (!text.empty() && text.front() == kSignMark) {
        negate = true;
        text.remove_prefix(1);
    }
    double value = 0;
    if (!ParseDouble(text, value)) return std::nullopt;
    return static_cast<float>(negate ? -value : value);
}

engine::Vec3 TextUtil::ParseVector(std::string_view text) {
    float parts[3] = {0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t end = text.find(kVectorSeparator, start);
        const bool last = i == 2;
        // The third part must be the last and the first two must not be, so exactly two separators
        // are accepted: "1'2'-3" gives (1, 2, -3), while "1'2" and "1'2'3'4" give zero.
        if (last != (end == std::string_view::npos)) return {};
        auto value = ParseSignedFloat(text.substr(start, last ? std::string_view::npos : end - start));
        if (!value) return {};
        parts[i] = *value;
        start = end + 1;
    }
    return {parts[0], parts[1], parts[2]};
}

// The tolerance is absolute. From 128 upward neighbouring floats lie more than 0.00001 apart, so
// only equal values pass there; a NaN never does.
bool TextUtil::NearlyEqual(float a, float b) { return std::fabs(a - b) < 0.00001f; }

bool TextUtil::NearlyEqualVectors(engine::Vec3 a, engine::Vec3 b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) && NearlyEqual(a.z, b.z);
}

std::string TextUtil::ToLocalTimeText(engine::DateTime utc) {
    // The offset is requested for the given moment, not for the present one.
    return utc.AddTicks(engine::DateTime::LocalOffsetTicks(utc)).ToString();
}

std::string TextUtil::FlightName(std::string_view prefix, int32_t number) {
    std::string name(prefix);
    // Negative numbers get no padding: 45 becomes "045", but -5 stays "-5".
    if (number >= 0 && number < 10) name += "00";
    else if (number >= 0 && number < 100) name += "0";
    return name + std::to_string(number);
}

std::string TextUtil::DecodeBase64Text(std::string_view text) {
    // The index of '=' in the alphabet, so padding is found by the same lookup as the other
    // characters.
    constexpr int kPad = 64;
    std::string out;
    for (size_t i = 0; i + 4 <= text.size(); i += 4) {
        int c[4];
        // All four characters are looked up before any byte is written, so a group with a foreign
        // character adds nothing.
        for (int k = 0; k < 4; ++k) {
            const size_t at = kBase64TextAlphabet.find(text[i + static_cast<size_t>(k)]);
            if (at == std::string_view::npos) return out;
            c[k] = static_cast<int>(at);
        }
        out.push_back(static_cast<char>(static_cast<uint8_t>((c[0] << 2) | ((c[1] >> 4) & 3))));
        if (c[2] != kPad) {
            // The cast drops the bits already used by the first byte. In "QUI=" the indices 16,
            // 20, 8 give 64 | 1 = 65, then 320 | 2 = 322, cut to 66: "AB".
            const auto second = static_cast<uint8_t>((c[1] << 4) | ((c[2] >> 2) & 15));
            if (second != 0) out.push_back(static_cast<char>(second));
        }
        if (c[3] != kPad) {
            const auto third = static_cast<uint8_t>((c[2] << 6) | c[3]);
            if (third != 0) out.push_back(static_cast<char>(third));
        }
    }
    return out;
}

bool TextUtil::MatchesPattern(std::string_view text) {
    // Built on the first call and reused, since compiling a regular expression is costly.
    static const std::regex pattern{std::string(kNamePattern)};
    return std::regex_match(text.begin(), text.end(), pattern);
}

void TextUtil::ClearGuiContent(engine::GuiContent& content) {
    content.image = nullptr;
    content.text.clear();
    content.tooltip.clear();
}

namespace {
// The build switch is confined to this helper, so the drawing methods above it compile the same
// either way.
void DebugLine(engine::Vec3 from, engine::Vec3 to, engine::Color color) {
#ifdef AIRPORT_DEV_TOOLS
    engine::DebugLines::Add(from, to, color);
#else
    (void)from;
    (void)to;
    (void)color;
#endif
}
}  // namespace

void TextUtil::DrawRectLines(engine::Rect rect, float z, engine::Color color) {
    const engine::Vec3 bottomLeft{rect.x, rect.y, z}, topLeft{rect.x, rect.YMax(), z};
    const engine::Vec3 bottomRight{rect.XMax(), rect.y, z}, topRight{rect.XMax(), rect.YMax(), z};
    DebugLine(bottomLeft, topLeft, color);
    DebugLine(bottomRight, topRight, color);
    DebugLine(bottomLeft, bottomRight, color);
    DebugLine(topLeft, topRight, color);
}

void TextUtil::DrawBoundsLines(const MathUtil::Bounds& bounds, const engine::Mat4& matrix, engine::Color color) {
    const engine::Vec3 lo = bounds.Min(), hi = bounds.Max();
    engine::Vec3 corner[8];
    // The bits of i choose the high side of x, y and z: corner 5 has high x, low y and high z. The
    // edge loop then draws only from a clear bit to the set one, so the 24 corner and axis pairs
    // give each of the 12 edges once.
    for (int i = 0; i < 8; ++i)
        corner[i] = matrix.MultiplyPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    // Corners differing in one axis share an edge.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) DebugLine(corner[i], corner[i | bit], color);
}

// The position enters through the matrix, so the bounds are built from size and anchor alone.
void TextUtil::DrawBoxLines(engine::Vec3 size, int32_t anchor, engine::Vec3 position, engine::Color color) {
    const MathUtil::Bounds box = MathUtil::MakeBounds(size, static_cast<MathUtil::BoundsAnchor>(anchor));
    DrawBoundsLines(box, engine::Mat4::TRS(position, engine::Quat{}, {1, 1, 1}), color);
}

std::string TextUtil::RegionCode() { return engine::platform::Platform::RegionFromEnvironment(); }

}  // namespace services
