/*
 * Answers layout questions from one process-wide device description and, for some platforms, from
 * the UI root's live safe area. The notch check also stores the inset it found, so callers run it
 * first and read the modifier afterwards.
 */
#include "ui/framework/widgets/DeviceChecks.h"

#include <sstream>
#include <string>
#include <string_view>

#include "engine/ui/UiRoot.h"

namespace ui {

namespace {
DeviceInfo gDevice;
float gSaveAreaModifier = 0;

template <size_t N>
bool ContainsAny(std::string_view text, const char* const (&parts)[N]) {
    for (const char* part : parts)
        if (text.find(part) != std::string_view::npos) return true;
    return false;
}
// The decimal text of a pixel height: whole values without a fraction.
std::string FloatText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

const DeviceInfo& DeviceChecks::Device() { return gDevice; }
void DeviceChecks::SetDevice(DeviceInfo info) { gDevice = std::move(info); }
float DeviceChecks::SaveAreaModifier() { return gSaveAreaModifier; }

bool DeviceChecks::IsIOSBangScreen() {
    // Cleared first, so each path that returns false leaves a modifier of 0 instead of the
    // previous result.
    gSaveAreaModifier = 0;
    if (gDevice.platform == DevicePlatform::PhoneB) {
        if (!ContainsAny(gDevice.model, kNotchedModels)) return false;
        gSaveAreaModifier = ContainsAny(gDevice.model, kTallInsetModels) ? kTallNotchInset : kNotchInset;
        return true;
    }
    // Other platforms are measured: a screen 1334 high with a safe height of 1246 gives a modifier
    // of 88.
    float screenHeight = engine::UiRoot::ScreenSize().y;
    float safeHeight = engine::UiRoot::SafeArea().height;
    if (safeHeight >= screenHeight) return false;
    gSaveAreaModifier = screenHeight - safeHeight;
    if (insetDiagnostic) insetDiagnostic(FloatText(gSaveAreaModifier));
    return true;
}

bool DeviceChecks::IsIOSHomeBar() {
    if (gDevice.platform != DevicePlatform::PhoneB) return false;
    // A substring match, so "iPhone12,1" contains the family text and passes.
    if (gDevice.model.find(kHomeBarModel) == std::string::npos) return false;
    return ContainsAny(gDevice.osVersion, kHomeBarSystems);
}

}  // namespace ui
