/*
 * Builds path-prefixed RecordError messages and reads bool, float and text values, assigning the
 * output only once its checks have passed.
 */
#include "model/records/RecordIo.h"

#include <vector>

namespace model {

std::string RecordPath::ToString() const {
    // Nodes link only from child to parent, so they are gathered leaf first and walked backwards:
    // year in the third dailyInfos entry under a root named user gives user.dailyInfos[2].year.
    std::vector<const RecordPath*> chain;
    for (const RecordPath* p = this; p != nullptr; p = p->parent) chain.push_back(p);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const RecordPath& node = **it;
        if (node.index >= 0) {
            text += '[';
            text += std::to_string(node.index);
            text += ']';
        } else if (!node.name.empty()) {
            if (!text.empty()) text += '.';
            text += node.name;
        }
    }
    return text;
}

void ThrowRecordError(const RecordPath& path, std::string_view what) {
    std::string message = path.ToString();
    message += ": ";
    message += what;
    throw RecordError(message);
}

void ReadRecordValue(const RecordJson& j, bool& out, const RecordPath& p) {
    if (!j.is_boolean()) ThrowRecordError(p, "expected true or false");
    out = j.get<bool>();
}

void ReadRecordValue(const RecordJson& j, float& out, const RecordPath& p) {
    if (!j.is_number()) ThrowRecordError(p, "expected a number");
    const double v = j.get<double>();
    // NaN would slip through the size comparison alone, and casting a double beyond float's range
    // is undefined, so both tests come before the cast.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        ThrowRecordError(p, "number out of range");
    out = static_cast<float>(v);
}

void ReadRecordValue(const RecordJson& j, std::string& out, const RecordPath& p) {
    if (!j.is_string()) ThrowRecordError(p, "expected a text");
    const auto& text = j.get_ref<const std::string&>();
    // The cap counts bytes, not characters: 4096 pass, 4097 throw before anything is copied.
    if (text.size() > kMaxSavedTextBytes) ThrowRecordError(p, "text too long");
    out = text;
}

}  // namespace model
