#pragma once
// Small stateless helpers the whole game shares: the id of a GUI message name, the
// percentage roll, version splitting, Unix-time and clock-time arithmetic for flight
// schedules, and a few name, number and list conversions.

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Codec.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "services/util/MathUtil.h"
#include "services/util/StreamSerializer.h"

namespace engine {
struct GuiContent;
}

namespace services {

// One argument of TextUtil::Format: an integer, a decimal, a flag or a text. It keeps a
// view of a text argument, so it lives only for the call it is passed to.
class FormatArg {
public:
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value) : kind_(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned) {
        if constexpr (std::is_signed_v<T>) signed_ = value;
        else unsigned_ = value;
    }
    FormatArg(float value) : kind_(Kind::Float), float_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    FormatArg(char value) : kind_(Kind::Text), text_(&charText_, 1), charText_(value) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const FormatArg& other);
    FormatArg& operator=(const FormatArg&) = delete;

    void AppendTo(std::string& out) const;

private:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };
    Kind kind_;
    int64_t signed_ = 0;
    uint64_t unsigned_ = 0;
    float float_ = 0;
    double double_ = 0;
    bool bool_ = false;
    std::string_view text_;
    char charText_ = 0;
};

class TextUtil {
public:
    // The one formatter for texts that come from data: "{0}", "{1}", ... are replaced by
    // the arguments; "{{" and "}}" give single braces. A placeholder whose argument is
    // missing, or that is not a plain index, stays as written; extra arguments are
    // ignored. Decimals are written in their shortest exact form ("1.5", "0.1").
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

    // The 31-bit id of a message name: an ELF-style hash over the name's UTF-16 code
    // units with the multiplier 2096. The same name always gives the same id.
    static int32_t HashName(std::string_view name);

    // True when a uniform integer in [0, 100) from the shared random source is at least
    // 100 - min(percent, 100): 30 succeeds 30 times in 100, 100 or more always, 0 or
    // less never.
    static bool RollPercent(int32_t percent);

    // Splits "a.b.c" at its first two points. False (outputs untouched) when there are
    // fewer than two points or a part is not a decimal integer.
    static bool SplitVersion(std::string_view text, int32_t& major, int32_t& minor, int32_t& patch);

    // 1970-01-01 00:00 UTC plus the seconds (clamped to the date-time range).
    static engine::DateTime FromUnixSeconds(int64_t seconds);
    // The date-time whose tick count is milliseconds x 10000 (clamped to the range).
    static engine::DateTime FromMilliseconds(int64_t milliseconds);

    // (h1 - h2) x 60 + (m1 - m2), except 0 when one hour is 0 and the other 24
    // (midnight written both ways).
    static int32_t MinutesBetween(int32_t hour1, int32_t minute1, int32_t hour2, int32_t minute2);
    // start <= time <= end on the minutes of one day; no wrap past midnight.
    static bool IsInTimeWindow(int32_t startHour, int32_t startMinute, int32_t endHour, int32_t endMinute,
                               int32_t hour, int32_t minute);
    // Flight arithmetic as the schedules use it: s = minute + add % 60; the hour gains
    // add / 60, plus 1 when s > 60 (then s - 60). A sum of exactly 60 stays minute 60 and
    // hours are not wrapped at 24 (10:30 + 30 = 10:60, 23:50 + 20 = 24:10).
    static void AddMinutes(int32_t hour, int32_t minute, int32_t minutesToAdd, int32_t& outHour,
                           int32_t& outMinute);

    // Checks made by the geometry helpers; there is no editor to stop in, so it does
    // nothing.
    static void DebugAssert(bool condition, std::string_view message);

    // Lower case, trimmed, with tabs, spaces and hyphens turned into underscores.
    static std::string NormalizeName(std::string_view name);
    static bool SameName(std::string_view a, std::string_view b);
    // 0..9999 as four digits ("0007"); anything else gives "".
    static std::string FourDigits(int32_t value);
    // 1, 2, 3, ... for the run of the program.
    static int32_t NextSerial();
    // Whole seconds from `from` to the local now, truncated toward zero.
    static int64_t SecondsSince(engine::DateTime from);
    // An integer, or a decimal rounded half to even. False when neither parses.
    static bool TryParseInt(std::string_view text, int32_t& value);
    static std::string JoinLongs(const std::vector<int64_t>& values);
    static std::string JoinInts(const std::vector<int32_t>& values);
    static int64_t SecondsToMilliseconds(float seconds);
    // The Unix time of now (true UTC).
    static int64_t NowUnixSeconds();
    // Ticks from now until the given Unix time (negative when it has passed).
    static int64_t TimeUntilUnixSeconds(int64_t seconds);
    // 1000 / value, 0 for 0.
    static int32_t ThousandOver(int32_t value);
    static int64_t TicksToMilliseconds(int64_t ticks);
    // "1_2_3" to {1, 2, 3}; empty text gives an empty list; nullopt when a part is not a
    // 64-bit integer.
    static std::optional<std::vector<int64_t>> SplitLongs(std::string_view text);
    // The text, the number separator and the number.
    static std::string AppendNumber(std::string_view text, int64_t number);
    // A number, negated when it starts with the sign mark; nullopt when it does not parse.
    static std::optional<float> ParseSignedFloat(std::string_view text);
    // Three signed numbers separated by apostrophes; any other shape gives the zero vector.
    static engine::Vec3 ParseVector(std::string_view text);
    static bool NearlyEqual(float a, float b);
    static bool NearlyEqualVectors(engine::Vec3 a, engine::Vec3 b);
    // A flight's name: the route's prefix and the number in at least three digits
    // ("CA" and 7 give "CA007"). Names already saved are kept as they were written.
    static std::string FlightName(std::string_view prefix, int32_t number);
    // The local date-time as "yyyy-MM-dd HH:mm:ss".
    static std::string ToLocalTimeText(engine::DateTime utc);

    // Decodes Base64 written with kBase64TextAlphabet (its last character pads), four
    // characters at a time: c1 c2 c3 c4 give c1 << 2 | (c2 >> 4) & 3, then, unless c3
    // pads, c2 << 4 | (c3 >> 2) & 15, then, unless c4 pads, c3 << 6 | c4 (each cut to a
    // byte). The first byte of a group is always kept; a second or third byte of 0 is
    // dropped. Characters after the last whole group are ignored, and decoding ends at a
    // group holding a character outside the alphabet. The bytes are the text (UTF-8).
    static std::string DecodeBase64Text(std::string_view text);
    // The text matches kNamePattern: 1 to 32 ASCII letters, digits or underscores.
    static bool MatchesPattern(std::string_view text);
    // The two-letter region of the system locale ("US" for en_US.UTF-8), upper case;
    // empty when the locale names none.
    static std::string RegionCode();

    // No image, and an empty text and tooltip.
    static void ClearGuiContent(engine::GuiContent& content);
    // Debug lines over the next frame, queued only in builds with the development tools:
    // the rectangle's left, right, bottom and top edges at depth z; the twelve edges of
    // the box with its corners moved by the matrix; and the box MathUtil::MakeBounds
    // builds from the size and the anchor, moved to the position.
    static void DrawRectLines(engine::Rect rect, float z, engine::Color color);
    static void DrawBoundsLines(const MathUtil::Bounds& bounds, const engine::Mat4& matrix, engine::Color color);
    static void DrawBoxLines(engine::Vec3 size, int32_t anchor, engine::Vec3 position, engine::Color color);

    // The object's stream form (StreamSerializer) as standard Base64 text. False when it
    // cannot be written; `error` is then kSerializeError followed by the reason.
    template <typename T>
    static bool SerializeBase64(const T& object, std::string& text, std::string& error);
    // The reverse. False for text that is not Base64, bytes that are not a stored
    // object or an object of another type than T; `error` is then kDeserializeError
    // followed by the reason. A stored null object gives true and none.
    template <typename T>
    static bool DeserializeBase64(std::string_view text, std::optional<T>& object, std::string& error);

    static constexpr std::string_view kBase64TextAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    static constexpr std::string_view kNamePattern = "[A-Za-z0-9_]{1,32}";
    static constexpr std::string_view kSerializeError = "Serialize failed: ";
    static constexpr std::string_view kDeserializeError = "Deserialize failed: ";
    static constexpr std::string_view kJoinSeparator = ",";
    static constexpr std::string_view kNumberSeparator = "_";
    static constexpr char kSignMark = '-';
    static constexpr char kVectorSeparator = '\'';
};

template <typename T>
bool TextUtil::SerializeBase64(const T& object, std::string& text, std::string& error) {
    error.clear();
    try {
        std::ostringstream out;
        StreamSerializer<T>::WriteObject(out, object);
        text = engine::codec::Base64Encode(out.str());
        return true;
    } catch (const std::exception& e) {
        error = std::string(kSerializeError) + e.what();
        return false;
    }
}

template <typename T>
bool TextUtil::DeserializeBase64(std::string_view text, std::optional<T>& object, std::string& error) {
    error.clear();
    object.reset();
    const std::optional<std::vector<uint8_t>> bytes = engine::codec::Base64Decode(text);
    if (!bytes) {
        error = std::string(kDeserializeError) + "not Base64 text";
        return false;
    }
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    std::string why;
    object = StreamSerializer<T>::ReadObject(in, why);
    if (why.empty()) return true;
    error = std::string(kDeserializeError) + why;
    return false;
}

}  // namespace services
