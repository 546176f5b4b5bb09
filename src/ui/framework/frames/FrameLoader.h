#pragma once
// Maps frame ids to the view templates of their frames, and builds frames: a frame is
// created once, handed to the manager (which registers its handlers) and measured (the
// depth of its template's root panel). Template names are plain relative paths inside
// the content folder's templates; any other name loads nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Task.h"

namespace ui {

class GuiManager;
class UiFrame;

struct TemplateRecord {
    std::string path;
};

using FrameFactory = std::function<std::unique_ptr<UiFrame>(int32_t frameId)>;

class FrameLoader {
public:
    explicit FrameLoader(GuiManager& manager) : manager_(manager) {}

    // Adds the id's record; a second record for an id is refused with an error line.
    void RegisterTemplate(int32_t frameId, std::string path);
    // The id's record, or null with a warning.
    const TemplateRecord* GetTemplateRecord(int32_t frameId) const;
    // Ids in registration order.
    const std::vector<int32_t>& RegisteredIds() const { return order_; }
    size_t RecordCount() const { return records_.size(); }

    // The description of a view template from the built-in templates; null when the name
    // is not a plain relative path or there is no such template. Completes at once.
    static engine::ValueTask<const engine::Json*> LoadTemplate(std::string path);

    // Creates the frame (skipped with a warning when the id is built already), adds it to
    // the manager and awaits its root-panel measurement.
    engine::Task BuildGuiFrame(int32_t frameId, FrameFactory factory);
    template <typename T>
    engine::Task BuildGuiFrame(int32_t frameId) {
        return BuildGuiFrame(frameId, [](int32_t id) { return std::unique_ptr<UiFrame>(new T(id)); });
    }

private:
    GuiManager& manager_;
    std::map<int32_t, TemplateRecord> records_;
    std::vector<int32_t> order_;
};

}  // namespace ui
