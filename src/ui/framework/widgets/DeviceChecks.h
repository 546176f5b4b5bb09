#pragma once
// Device checks for screen layouts: how far top-anchored content moves down on screens
// with a notch or a curved top (the safe area's inset, or a fixed amount on notched
// phone models), and whether a phone has a home bar. The device description defaults to
// this desktop build; tests and a phone port set it.

#include <functional>
#include <string>

namespace ui {

enum class DevicePlatform { Desktop, PhoneA, PhoneB, Editor };

struct DeviceInfo {
    DevicePlatform platform = DevicePlatform::Desktop;
    std::string model;
    std::string osVersion;
};

class DeviceChecks {
public:
    // Models with a notch; the last three have the taller inset.
    static constexpr const char* kNotchedModels[] = {
        "iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone11,4", "iPhone11,6", "iPhone11,8",
        "iPhone12,1", "iPhone12,3", "iPhone12,5", "iPhone13,1", "iPhone13,2", "iPhone13,3",
        "iPhone13,4", "iPhone14,4", "iPhone14,5", "iPhone14,2"};
    static constexpr const char* kTallInsetModels[] = {"iPhone14,4", "iPhone14,5", "iPhone14,2"};
    static constexpr float kNotchInset = 60;
    static constexpr float kTallNotchInset = 120;
    static constexpr const char* kHomeBarModel = "iPhone1";
    static constexpr const char* kHomeBarSystems[] = {"11.", "12.", "13.", "14.", "15.", "16."};

    static const DeviceInfo& Device();
    static void SetDevice(DeviceInfo info);

    // True when the screen has a top inset; sets SaveAreaModifier (0 otherwise).
    static bool IsIOSBangScreen();
    // True on a phone of the home-bar model family on one of the listed systems.
    static bool IsIOSHomeBar();
    // UI units to move top-anchored content down, as the last IsIOSBangScreen found.
    static float SaveAreaModifier();
    // Where IsIOSBangScreen writes the measured inset of a safe area shorter than the
    // screen, as decimal text (the developer overlay shows it); nothing when not set.
    static inline std::function<void(const std::string&)> insetDiagnostic;
};

}  // namespace ui
