/*
 * Builds the shared links on first use and keeps that one instance.
 */
#include "ui/common/StaffScreenLinks.h"

namespace ui {

StaffScreenLinks& StaffScreenLinks::Shared() {
    static StaffScreenLinks links;
    return links;
}

}  // namespace ui
