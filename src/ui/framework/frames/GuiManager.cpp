/*
 * Runs the life of the frames: building, opening, closing, hiding one behind another, and
 * resetting. Requests mostly change waiting lists; Update applies them, then refreshes which
 * frames take input, pumps the dispatcher and updates the open frames. A frame opened in one step
 * gets OnActivated at the start of the next. Frame code called from here may make new requests, so
 * the loops that call it walk a separate list or go by index. A frame must have been added before
 * it can be opened.
 */
#include "ui/framework/frames/GuiManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenHeightAdapter.h"
#include "engine/ui/UiRoot.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/HintSequence.h"
#include "ui/framework/frames/TemplateRegistry.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"

namespace ui {

namespace {
// Sits on the UI root and names the manager that owns it: the first manager made over a
// root keeps it until that manager goes.
class ManagerLink final : public engine::Behaviour {
public:
    // Null once that manager is destroyed; Of then returns null for objects under this root.
    GuiManager* manager = nullptr;
};

constexpr std::string_view kNoFrame = "GUI manager: no frame {0}";
constexpr std::string_view kNoRoot = "GUI manager: frame {0} opens without a view";

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
bool Erase(std::vector<int32_t>& ids, int32_t id) { return std::erase(ids, id) > 0; }
}  // namespace

GuiManager::GuiManager() : frameLoader_(*this), hintPlayer_(std::make_unique<HintSequencePlayer>(*this)) {
    RegisterFrameworkBehaviours();
    openFrames_.reserve(16);
    pendingOpen_.reserve(16);
    pendingClose_.reserve(16);
    activatedLastStep_.reserve(16);
    applying_.reserve(16);
    EnsureUiRoot();
}

// Only a link that names this manager is cleared, so a second manager over the same root does not
// unhook the first.
GuiManager::~GuiManager() {
    if (engine::GameObject* root = uiRoot_.Get())
        if (auto* link = root->GetComponent<ManagerLink>(); link && link->manager == this) link->manager = nullptr;
}

GuiManager* GuiManager::Of(const engine::GameObject& object) {
    // The search ends at the nearest link, even when that link's manager is null.
    for (const engine::GameObject* o = &object; o; o = o->Parent())
        if (auto* link = o->GetComponent<ManagerLink>()) return link->manager;
    return nullptr;
}

GuiManager* GuiManager::OfUiRoot() {
    engine::GameObject* root = engine::GameObject::Find(kUiRootName, true);
    return root ? Of(*root) : nullptr;
}

void GuiManager::EnsureUiRoot() {
    engine::GameObject* root = engine::GameObject::Find(kUiRootName, true);
    if (!root) {
        root = engine::GameObject::Create(std::string(kUiRootName));
        root->SetLayer(kUiLayer);
        root->AddComponent<engine::UiRoot>();
        // The UI's design is 1280 x 720: a screen of a taller shape gets more UI height.
        root->AddComponent<engine::ScreenHeightAdapter>();
        root->AddComponent<engine::UiInputReceiver>();
        // Frames stay open across level changes, so their views must too.
        root->SetSurviveLevelLoad(true);
    }
    uiRoot_ = engine::Ref<engine::GameObject>(root);
    auto* link = root->GetOrAddComponent<ManagerLink>();
    if (!link->manager) link->manager = this;
    if (auto* fit = root->GetComponent<engine::UiRoot>()) uiHeight_ = fit->manualHeight;
}

// ---- start and building ----------------------------------------------------------------

void GuiManager::Start() {
    if (started_) return;
    started_ = true;
    buildTask_ = BuildFrames();
    buildTask_.Detach();
}

engine::Task GuiManager::BuildFrames() {
    if (framesBuilt_) co_return;
    if (buildingFrames_) {
        // A second caller waits for the build under way instead of going on without it.
        co_await engine::WaitUntil{[this] { return framesBuilt_; }};
        co_return;
    }
    // Set before the first co_await: a call that arrives while the build is suspended must see it
    // and wait.
    buildingFrames_ = true;
    // Templates registered beforehand are kept; the registry fills the loader only when it is
    // empty.
    if (frameLoader_.RecordCount() == 0) {
        TemplateRegistry::RegisterAllFrames(frameLoader_);
        TemplateRegistry::RegisterUnlistedFrames(frameLoader_);
    }
    co_await UiBuilder::BuildUndeadGUI(*this);
    co_await UiBuilder::BuildGlobalUI(*this);
    co_await UiBuilder::BuildBuildingUI(*this);
    framesBuilt_ = true;
}

// ---- requests ------------------------------------------------------------------------

void GuiManager::OpenFrame(int32_t frameId) {
    // The id waits in requestedOpen_ while the frame's OnOpenRequested runs. If that hook opens
    // another frame, the inner call queues its own id and sets the field to 0, so the outer
    // QueueOpen finds nothing: the inner request replaces this one.
    requestedOpen_ = frameId;
    if (UiFrame* frame = GetFrame(frameId)) frame->OnOpenRequested();
    QueueOpen();
}

void GuiManager::QueueOpen() {
    const int32_t id = requestedOpen_;
    if (id < 1) return;
    requestedOpen_ = 0;
    UiFrame* frame = GetFrame(id);
    if (!frame) {
        engine::Log::Info(services::TextUtil::Format(kNoFrame, {id}));
        return;
    }
    if (Contains(pendingClose_, id)) {
        // Closed now, so that it opens again from scratch.
        if (frame->IsActive()) frame->DeActive();
        // The id must leave both lists. Left in pendingClose_, it would be closed in the same step
        // that opens it; left in openFrames_, the test below would return without queuing it.
        Erase(pendingClose_, id);
        Erase(openFrames_, id);
    }
    if (Contains(openFrames_, id) || Contains(pendingOpen_, id)) return;
    pendingOpen_.push_back(id);
    frame->EnsureRoot();
}

void GuiManager::CloseFrame(int32_t frameId, bool immediately) {
    (void)immediately;
    if (!HasFrame(frameId)) {
        engine::Log::Info(services::TextUtil::Format(kNoFrame, {frameId}));
        return;
    }
    if (Erase(pendingOpen_, frameId)) {
        // Closed before it ever showed: what it was to hide stays.
        RestoreHiddenFrame(frameId);
        return;
    }
    if (Contains(openFrames_, frameId)) {
        if (!Contains(pendingClose_, frameId)) pendingClose_.push_back(frameId);
        return;
    }
    // A hidden frame closed again is closed for good (its screen left): it stays closed.
    std::erase_if(hiddenFrames_, [&](const HiddenFrame& h) { return h.hiddenId == frameId; });
}

void GuiManager::OpenFrameInPlaceOf(int32_t frameId, int32_t hiddenId) {
    // Decided before OpenFrame runs, since the request itself can change which frames are open.
    const bool hides = frameId != hiddenId && HasFrame(frameId) && IsFrameOpen(hiddenId);
    OpenFrame(frameId);
    if (!hides) return;
    CloseFrame(hiddenId);
    // A cover has one record at most. If frame 7 hides 5 and is later opened in place of 6, only
    // the pair 7 and 6 remains, and closing 7 brings back 6.
    std::erase_if(hiddenFrames_, [&](const HiddenFrame& h) { return h.coverId == frameId; });
    hiddenFrames_.push_back({frameId, hiddenId});
}

int32_t GuiManager::HiddenBy(int32_t frameId) const {
    for (const HiddenFrame& h : hiddenFrames_)
        if (h.coverId == frameId) return h.hiddenId;
    return 0;
}

// Suppose 7 and 21 were both opened in place of 5 within one step. Closing 7 leaves 5 closed
// because 21 still hides it; closing 21 then opens 5 again.
void GuiManager::RestoreHiddenFrame(int32_t frameId) {
    const int32_t hiddenId = HiddenBy(frameId);
    if (hiddenId == 0) return;
    std::erase_if(hiddenFrames_, [&](const HiddenFrame& h) { return h.coverId == frameId; });
    for (const HiddenFrame& h : hiddenFrames_)
        if (h.hiddenId == hiddenId && IsFrameOpen(h.coverId)) return;
    // A hidden frame still waiting to close counts as open, so the second test is needed to turn
    // that closing into a fresh opening.
    if (!IsFrameOpen(hiddenId) || Contains(pendingClose_, hiddenId)) OpenFrame(hiddenId);
}

void GuiManager::CloseAllFrames() {
    // Dropped first: with the records left in place, closing a cover would reopen the frame it
    // hid.
    hiddenFrames_.clear();
    for (int32_t id : openFrames_)
        if (!Contains(pendingClose_, id)) pendingClose_.push_back(id);
}

bool GuiManager::IsFrameOpen(int32_t frameId) const { return Contains(openFrames_, frameId) || Contains(pendingOpen_, frameId); }

bool GuiManager::IsTopFrame(int32_t frameId) const {
    return !openFrames_.empty() && IsFrameOpen(frameId) && openFrames_.back() == frameId;
}

// ---- frames --------------------------------------------------------------------------

UiFrame* GuiManager::GetFrame(int32_t frameId) const {
    auto it = frames_.find(frameId);
    return it == frames_.end() ? nullptr : it->second.get();
}

UiFrame* GuiManager::AddFrame(std::unique_ptr<UiFrame> frame) {
    if (!frame || HasFrame(frame->FrameId())) return nullptr;
    UiFrame* raw = frame.get();
    raw->SetManager(this);
    raw->RegisterHandlers(&dispatcher_);
    frames_.emplace(raw->FrameId(), std::move(frame));
    buildOrder_.push_back(raw->FrameId());
    // Init comes after the frame is stored, so looking up the hint frame by id already works.
    if (raw->FrameId() == FrameIdTable::Hint) hintPlayer_->Init();
    return raw;
}

// Shares the list of just opened frames, so the next Update calls OnActivated without closing or
// reopening anything.
void GuiManager::RefreshOpenFrames() { activatedLastStep_.insert(activatedLastStep_.end(), openFrames_.begin(), openFrames_.end()); }

void GuiManager::ResetFrames() {
    // A copy of its own: a reset may come from inside a step that walks the shared list.
    const std::vector<int32_t> open = std::move(openFrames_);
    openFrames_.clear();
    for (int32_t id : open)
        if (UiFrame* frame = GetFrame(id); frame && frame->IsActive()) frame->DeActive();
    for (auto& [id, frame] : frames_) {
        frame->Release();
        retired_.push_back(std::move(frame));
    }
    // After the moves the map still holds the ids with null pointers. Until it is cleared,
    // HasFrame would report them as known and AddFrame would refuse new frames for them.
    frames_.clear();
    buildOrder_.clear();
    pendingOpen_.clear();
    pendingClose_.clear();
    activatedLastStep_.clear();
    hiddenFrames_.clear();
    dispatcher_.ClearAll();
}

// ---- the step ------------------------------------------------------------------------

void GuiManager::Update() {
    retired_.clear();
    if (!activatedLastStep_.empty()) {
        // The swap leaves activatedLastStep_ empty, so a RefreshOpenFrames called from OnActivated
        // waits for the next step instead of growing the list being walked.
        applying_.swap(activatedLastStep_);
        for (int32_t id : applying_)
            if (UiFrame* frame = GetFrame(id)) frame->OnActivated();
        applying_.clear();
    }
    if (ApplyPendingChanges()) RefreshInputBlocking();
    dispatcher_.Update();
    // Goes by index and reads the size each time, because a frame's Update can shorten the list,
    // for example through ResetFrames; an iterator would not survive that.
    for (size_t i = 0; i < openFrames_.size(); ++i)
        if (UiFrame* frame = GetFrame(openFrames_[i])) frame->Update();
    if (sceneClickGuard_) {
        // The guard drops once the summed time exceeds the limit. With steps of 0.2 seconds the
        // sums are 0.2, 0.4 and 0.6, so the third step clears it. Setting the guard again while it
        // is on does not restart the count.
        sceneClickGuardTime_ += engine::Time::deltaTime;
        if (sceneClickGuardTime_ > kSceneClickGuardSeconds) {
            sceneClickGuard_ = false;
            sceneClickGuardTime_ = 0;
        }
    }
}

bool GuiManager::ApplyPendingChanges() {
    bool changed = false;
    if (!pendingOpen_.empty()) {
        // Only the ids waiting now: openings requested by these activations wait a step.
        applying_.assign(pendingOpen_.begin(), pendingOpen_.end());
        for (int32_t id : applying_) {
            UiFrame* frame = GetFrame(id);
            if (!frame || Contains(openFrames_, id)) continue;
            // Listed before Active runs, so the frame already counts as the top frame during its
            // own activation.
            openFrames_.push_back(id);
            if (!frame->IsActive()) {
                frame->EnsureRoot();
                if (!frame->Root()) engine::Log::Error(services::TextUtil::Format(kNoRoot, {id}));
                frame->Active();
            }
            changed = true;
        }
        // Ids leave pendingOpen_ only after all activations. A frame whose turn is still to come
        // thus counts as open, and another request for it queues nothing.
        for (int32_t id : applying_)
            if (Erase(pendingOpen_, id)) activatedLastStep_.push_back(id);
        applying_.clear();
    }
    if (!pendingClose_.empty()) {
        // Closings requested by the activations above are still applied in this step; those
        // requested while this loop runs wait for the next one.
        applying_.swap(pendingClose_);
        for (int32_t id : applying_) {
            if (!Erase(openFrames_, id)) continue;
            if (UiFrame* frame = GetFrame(id); frame && frame->IsActive()) frame->DeActive();
            // The opening phase is over by now, so a frame brought back here is only queued and
            // appears one step after its cover closed.
            RestoreHiddenFrame(id);
            changed = true;
        }
        applying_.clear();
    }
    return changed;
}

// Unblocks the open frames first, then blocks the non-modal ones if at least one is modal. With 5
// not modal and 4 modal, 5 is blocked while 4 is open and is free again once 4 has closed.
void GuiManager::RefreshInputBlocking() {
    bool anyModal = false;
    for (int32_t id : openFrames_) {
        UiFrame* frame = GetFrame(id);
        if (!frame || !frame->Root()) return;
        frame->SetInputBlocked(false);
        anyModal = anyModal || frame->IsModal();
    }
    if (!anyModal) return;
    for (int32_t id : openFrames_)
        if (UiFrame* frame = GetFrame(id)) frame->SetInputBlocked(!frame->IsModal());
}

}  // namespace ui
