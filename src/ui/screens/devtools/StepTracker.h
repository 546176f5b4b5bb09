#pragma once
// Progress diagnostics: a list of step codes that can be posted as one JSON array to a
// developer address. Nothing in the game records steps yet; the tracker, the code names,
// the counters record and the diagnostic entry are kept ready for that.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace devtools {

// The named step codes. Three names share the value 31.
struct StepCodes {
    static constexpr int32_t kStep1 = 1, kStep2 = 2, kStep3 = 3, kStep4 = 4, kStep5 = 5, kStep6 = 6, kStep7 = 7,
                             kStep8 = 8;
    static constexpr int32_t kStep11 = 11, kStep12 = 12, kStep13 = 13;
    static constexpr int32_t kStep21 = 21, kStep22 = 22, kStep23 = 23, kStep24 = 24, kStep25 = 25;
    static constexpr int32_t kStep31 = 31, kStep31Second = 31, kStep31Third = 31, kStep32 = 32;
    static constexpr int32_t kStep41 = 41, kStep42 = 42, kStep43 = 43, kStep44 = 44, kStep45 = 45;
    static constexpr int32_t kStep61 = 61, kStep62 = 62, kStep63 = 63, kStep64 = 64, kStep65 = 65;
    static constexpr int32_t kStep71 = 71, kStep72 = 72;
    static constexpr int32_t kStep81 = 81, kStep82 = 82, kStep83 = 83, kStep84 = 84, kStep85 = 85, kStep86 = 86;
    static constexpr int32_t kStep111 = 111, kStep112 = 112, kStep113 = 113, kStep114 = 114, kStep115 = 115,
                             kStep116 = 116;
    static constexpr int32_t kStep121 = 121;
    static constexpr int32_t kStep211 = 211, kStep212 = 212, kStep213 = 213, kStep214 = 214, kStep215 = 215,
                             kStep216 = 216;
    static constexpr int32_t kStep221 = 221, kStep222 = 222, kStep223 = 223;
    static constexpr int32_t kStep231 = 231, kStep232 = 232;
    static constexpr int32_t kStep241 = 241, kStep242 = 242, kStep243 = 243, kStep244 = 244;
    static constexpr int32_t kStep411 = 411, kStep412 = 412, kStep413 = 413, kStep414 = 414, kStep415 = 415,
                             kStep416 = 416;
    static constexpr int32_t kStep421 = 421, kStep422 = 422;
    static constexpr int32_t kStep431 = 431, kStep432 = 432;
    static constexpr int32_t kStep451 = 451, kStep452 = 452;
    static constexpr int32_t kStep631 = 631, kStep641 = 641, kStep821 = 821;
    static constexpr int32_t kStep851 = 851, kStep852 = 852, kStep853 = 853;
    static constexpr int32_t kStep861 = 861, kStep862 = 862, kStep863 = 863, kStep864 = 864, kStep865 = 865,
                             kStep866 = 866;
    static constexpr int32_t kStep2111 = 2111, kStep2112 = 2112, kStep8611 = 8611, kStep8621 = 8621,
                             kStep8622 = 8622;
    static constexpr int32_t kStep990 = 990, kStep991 = 991, kStep992 = 992, kStep993 = 993, kStep999 = 999;
};

// Eleven counters for a later progress report; nothing fills them yet.
struct StepCounters {
    int32_t counter1 = 0, counter2 = 0, counter3 = 0, counter4 = 0, counter5 = 0, counter6 = 0, counter7 = 0,
            counter8 = 0, counter9 = 0, counter10 = 0, counter11 = 0;
};

// One diagnostic entry, a number and three texts, kept for a later report; nothing
// creates one yet.
struct DiagnosticEntry {
    int32_t code = 0;
    std::string first;
    std::string second;
    std::string third;
};

class StepTracker : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "StepTracker";
    static constexpr std::string_view kObjectName = "StepTracker";
    static constexpr std::string_view kUploadField = "steps";
    static constexpr std::string_view kDefaultUploadUrl = "https://dev.airport-game.invalid/steps";
    static constexpr std::string_view kUploadDone = "steps uploaded";

    // The tracker of the current scene: the one already there, or a new object with it.
    static StepTracker& Ensure();

    std::vector<int32_t> steps;
    // Where the step list goes; a developer setting.
    std::string uploadUrl{kDefaultUploadUrl};

    // The step list as the upload sends it: a JSON array of numbers.
    std::string StepsJson() const;
    // Posts the step list as a JSON array in one form field.
    void Upload();
    // Kept for a later detailed report; records nothing.
    void Record(int32_t, int32_t, int32_t, int32_t, int32_t) {}

    // What the last finished upload reported: its error text, or the success text. The
    // game's log calls for this report write nothing, so this is the only trace.
    const std::string& LastOutcome() const { return lastOutcome_; }

private:
    std::string lastOutcome_;
};

}  // namespace devtools
