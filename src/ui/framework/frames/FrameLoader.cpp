/*
 * Keeps one template record per frame id and turns a factory into a built frame. LoadTemplate
 * works from a name and BuildGuiFrame from a factory; neither consults the records. A built frame
 * belongs to the manager, and the loader keeps no pointer to it.
 */
#include "ui/framework/frames/FrameLoader.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiFrame.h"

namespace ui {

namespace {
constexpr std::string_view kDuplicate = "Frame loader: frame {0} already has a template; {1} refused";
constexpr std::string_view kNoRecord = "Frame loader: frame {0} has no template";
constexpr std::string_view kUnsafePath = "Frame loader: template name {0} is not a plain relative path";
constexpr std::string_view kBuiltTwice = "Frame loader: frame {0} is built already";
constexpr std::string_view kNoFrame = "Frame loader: no frame made for id {0}";
}  // namespace

void FrameLoader::RegisterTemplate(int32_t frameId, std::string path) {
    // The first path for an id wins. An id joins order_ only along with a new record, so both hold
    // the same ids.
    if (records_.contains(frameId)) {
        engine::Log::Error(services::TextUtil::Format(kDuplicate, {frameId, path}));
        return;
    }
    records_.emplace(frameId, TemplateRecord{std::move(path)});
    order_.push_back(frameId);
}

const TemplateRecord* FrameLoader::GetTemplateRecord(int32_t frameId) const {
    auto it = records_.find(frameId);
    if (it == records_.end()) {
        engine::Log::Warning(services::TextUtil::Format(kNoRecord, {frameId}));
        return nullptr;
    }
    return &it->second;
}

engine::ValueTask<const engine::Json*> FrameLoader::LoadTemplate(std::string path) {
    // Template names may come from tables: nothing outside the content folder is read.
    if (!engine::Files::IsSafeRelativePath(path)) {
        engine::Log::Warning(services::TextUtil::Format(kUnsafePath, {path}));
        co_return nullptr;
    }
    co_return engine::Templates::Find(path);
}

engine::Task FrameLoader::BuildGuiFrame(int32_t frameId, FrameFactory factory) {
    // Tested before the factory runs, so no second frame object is made for a known id.
    if (manager_.HasFrame(frameId)) {
        engine::Log::Warning(services::TextUtil::Format(kBuiltTwice, {frameId}));
        co_return;
    }
    std::unique_ptr<UiFrame> made = factory ? factory(frameId) : nullptr;
    if (!made) {
        engine::Log::Error(services::TextUtil::Format(kNoFrame, {frameId}));
        co_return;
    }
    // AddFrame tests the frame's own FrameId(), which a factory may have set to something other
    // than frameId. If that id is taken the result is null and there is nothing to measure.
    UiFrame* frame = manager_.AddFrame(std::move(made));
    if (frame) co_await frame->CalculateInitialRootPanelDepth();
}

}  // namespace ui
