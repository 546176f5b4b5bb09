/*
 * Drives the UI input from raw device events to the messages widgets receive. The fixture feeds
 * the shared RawInput, steps the engine so that UiEventSystem casts the pointer and delivers
 * events, then ends the input frame. Test buttons log the calls that reach them, and the tests
 * compare that log or query UiEventSystem and UiRaycaster directly. Later tests cover controls
 * built on these events, hovering under a still mouse, and the collider cache behind the casts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/RawInput.h"
#include "engine/input/UiEventSystem.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRoot.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Behaviours are created by the engine and have no link to the fixture, so they find its log
// through this pointer. It is null outside a running test.
std::vector<std::string>* gLog = nullptr;

// Writes "object:call" for every call by name that reaches its object.
class EventLog : public Behaviour {
public:
    bool HandleMessage(std::string_view name, const MessageArg& arg) override {
        std::string entry = gameObject().Name() + ":" + std::string(name);
        // Bool arguments are added to the entry, so a press reads "A:OnPress(1)" and its release
        // "A:OnPress(0)". Other arguments leave the name alone.
        if (const bool* b = arg.Get<bool>()) entry += *b ? "(1)" : "(0)";
        if (gLog) gLog->push_back(entry);
        return true;
    }
};

// A 1280 x 720 screen: UI (x, y) is the pixel (640 + x, 360 + y).
class UiEventSystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RawInput::Instance().Reset();
        // The size must agree with the 640 and 360 in Screen, or the pointer lands beside the
        // widgets.
        RawInput::Instance().SetScreenSize(1280, 720);
        UiEventSystem::Reset();
        gLog = &log;
        root = GameObject::Create("UI Root");
        root->AddComponent<UiRoot>();
        // The root carries an input receiver of its own; a frame may add another further down,
        // which then governs its own subtree.
        root->AddComponent<UiInputReceiver>();
    }
    void TearDown() override {
        // Cleared before the base class tears down the scene, so that messages sent while objects
        // go away are not logged.
        gLog = nullptr;
        EngineTest::TearDown();
        RawInput::Instance().Reset();
    }

    static Vec2 Screen(Vec2 ui) { return {640 + ui.x, 360 + ui.y}; }
    // The order matters: Step must see the press and release edges, and EndFrame clears them for
    // the next frame.
    void Frame() {
        Engine::Instance().Step(1.0f / 60.0f);
        RawInput::Instance().EndFrame();
    }
    void MoveTo(Vec2 ui) {
        RawInput::Instance().OnMouseMove(Screen(ui));
        Frame();
    }
    // Position and button change in the same frame, so the widget is hovered and pressed in a
    // single step.
    void Press(Vec2 ui) {
        RawInput::Instance().OnMouseMove(Screen(ui));
        RawInput::Instance().OnMouseButton(0, true);
        Frame();
    }
    void Release(Vec2 ui) {
        RawInput::Instance().OnMouseMove(Screen(ui));
        RawInput::Instance().OnMouseButton(0, false);
        Frame();
    }
    void Click(Vec2 ui) {
        Press(ui);
        Release(ui);
    }
    // Makes a widget whose collider matches its sprite: pos is the centre, so the default size
    // reaches 50 to each side and 25 up and down. The sprite supplies the depth for hit tests, the
    // box the area, and EventLog the record of calls.
    GameObject* Button(GameObject& parent, const std::string& name, Vec2 pos, int depth, Vec2 size = {100, 50}) {
        GameObject* o = GameObject::Create(name, &parent);
        o->transform().SetLocalPosition({pos.x, pos.y, 0});
        auto* s = o->AddComponent<Sprite>();
        s->Set(art::kCommonAtlas, art::kWhite);
        s->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
        s->SetDepth(depth);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = {size.x, size.y, 1};
        o->AddComponent<EventLog>();
        return o;
    }
    bool Logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    // Counts entries that begin with prefix. "Under:" therefore covers every call to Under,
    // whatever its name or argument.
    int CountOf(const std::string& prefix) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }

    GameObject* root = nullptr;
    std::vector<std::string> log;
};

TEST_F(UiEventSystemTest, HitTestTakesTheDeepestPanelThenTheDeepestWidget) {
    // Low covers x from -50 to 50 and High from -30 to 70, so x = 10 lies in both and the depth of
    // 5 beats 1.
    GameObject* low = Button(*root, "Low", {0, 0}, 1);
    GameObject* high = Button(*root, "High", {20, 0}, 5);
    EXPECT_EQ(UiEventSystem::Raycast(Screen({10, 0})), high);
    EXPECT_EQ(UiEventSystem::Raycast(Screen({-40, 0})), low);  // only Low is there
    EXPECT_EQ(UiEventSystem::Raycast(Screen({300, 0})), nullptr);
    // A panel above outranks any widget depth below it.
    low->AddComponent<Panel>()->SetDepth(3);
    // Low now has a panel at depth 3 and wins over High's widget depth of 5, because panels are
    // compared before widgets.
    EXPECT_EQ(UiEventSystem::Raycast(Screen({10, 0})), low);
    // A disabled collider is not hit.
    low->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(UiEventSystem::Raycast(Screen({10, 0})), high);
}

TEST_F(UiEventSystemTest, ModalBlockerTakesTouchesBelowItButNotItsOwnButtons) {
    // Depth 50 is higher than anything in the dialog, yet it loses, since the dialog's panel at
    // depth 10 decides first.
    GameObject* under = Button(*root, "Under", {0, 0}, 50);
    GameObject* dialog = GameObject::Create("Dialog", root);
    dialog->AddComponent<Panel>()->SetDepth(10);
    auto* blocker = dialog->AddComponent<BoxCollider>();
    // The box is far larger than the screen, so a click that misses the dialog's buttons still
    // ends at the dialog.
    blocker->size = {10000, 10000, 1};
    dialog->AddComponent<EventLog>();
    // Window covers the point (0, 0), but its collider is off, so the click there goes to the
    // blocker behind it.
    Button(*dialog, "Window", {0, -100}, 0, {400, 300})->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* ok = Button(*dialog, "Ok", {0, -200}, 2);

    Click({0, 0});
    EXPECT_EQ(CountOf("Under:"), 0);
    EXPECT_TRUE(Logged("Dialog:OnClick"));
    Click({0, -200});
    EXPECT_TRUE(Logged("Ok:OnClick"));
    EXPECT_EQ(UiEventSystem::Raycast(Screen({500, 300})), dialog);  // everywhere on screen

    // An inactive dialog takes its blocker with it, and the same click now reaches Under.
    dialog->SetActive(false);
    log.clear();
    Click({0, 0});
    EXPECT_TRUE(Logged("Under:OnClick"));
    (void)under;
    (void)ok;
}

TEST_F(UiEventSystemTest, AClickIsPressAndReleaseOnTheSameWidget) {
    Button(*root, "A", {-200, 0}, 1);
    Button(*root, "B", {200, 0}, 1);
    Press({-200, 0});
    RawInput::Instance().OnMouseMove(Screen({-197, 2}));  // a small wobble is still a click
    Frame();
    Release({-197, 2});
    // The whole log is compared, so order counts: hover before press, selection on press, and the
    // release before the click. The absence of OnDragStart shows that the small move stayed below
    // the drag threshold.
    EXPECT_EQ(log, (std::vector<std::string>{"A:OnHover(1)", "A:OnPress(1)", "A:OnSelect(1)", "A:OnPress(0)", "A:OnClick"}));

    log.clear();
    Press({-200, 0});
    // 200 pixels from the press is well past the threshold, so the gesture is a drag from here on
    // and can no longer become a click on A or B.
    MoveTo({0, 0});
    MoveTo({200, 0});
    Release({200, 0});
    EXPECT_FALSE(Logged("A:OnClick"));
    EXPECT_FALSE(Logged("B:OnClick"));
    EXPECT_TRUE(Logged("A:OnPress(0)"));  // the release goes to the pressed one
    EXPECT_TRUE(Logged("A:OnDragStart"));
    EXPECT_TRUE(Logged("B:OnDragOver"));
    EXPECT_TRUE(Logged("B:OnDrop"));
    EXPECT_TRUE(Logged("A:OnDragEnd"));
    // B is a drop target in this gesture; it hears of the drag and the drop but gets no press or
    // release.
    EXPECT_EQ(CountOf("B:OnPress"), 0);
}

TEST_F(UiEventSystemTest, CurrentTouchIsKnownWhileItsEventsAreDelivered) {
    GameObject* a = Button(*root, "A", {0, 0}, 1);
    GameObject* pressedSeen = nullptr;
    int idSeen = 0;
    // The handler records the state from inside the event, because the current touch is set just
    // while events are being delivered.
    ButtonEvents::Get(*a).onPress.Add(this, [&](bool down) {
        // onPress is raised for the release as well; the values wanted are those of the press.
        if (!down) return;
        pressedSeen = UiEventSystem::PressedObject();
        idSeen = UiEventSystem::CurrentTouchId();
    });
    Click({0, 0});
    EXPECT_EQ(pressedSeen, a);
    EXPECT_EQ(idSeen, UiEventSystem::kMouseLeft);
    EXPECT_EQ(UiEventSystem::CurrentTouch(), nullptr);  // none between events
    // Hover outlives the click: the pointer still rests on the button.
    EXPECT_EQ(UiEventSystem::HoveredObject(), a);
    MoveTo({400, 0});
    EXPECT_TRUE(Logged("A:OnHover(0)"));
    EXPECT_FALSE(UiEventSystem::IsPointerOverUi());
}

TEST_F(UiEventSystemTest, SwitchedOffReceiverStopsInputToItsTree) {
    Button(*root, "Under", {0, 0}, 1);
    GameObject* frame = GameObject::Create("Frame", root);
    frame->AddComponent<Panel>()->SetDepth(5);
    // The frame has its own receiver, so switching it off affects Top and leaves the root's other
    // widgets alone.
    auto* receiver = frame->AddComponent<UiInputReceiver>();
    GameObject* top = Button(*frame, "Top", {0, 0}, 1);
    EXPECT_EQ(UiEventSystem::Raycast(Screen({0, 0})), top);
    receiver->SetEnabled(false);
    Click({0, 0});
    // The click falls through to what lies below instead of being swallowed by the switched-off
    // frame.
    EXPECT_TRUE(Logged("Under:OnClick"));
    EXPECT_EQ(CountOf("Top:"), 0);
}

TEST_F(UiEventSystemTest, CollidersClippedOutOfTheirPanelAreNotHit) {
    GameObject* list = GameObject::Create("List", root);
    auto* panel = list->AddComponent<Panel>();
    panel->SetDepth(1);
    panel->SetClipping(Clipping::Clip);
    // The region is 200 by 100 around the panel's origin, so y ends at 50. Hidden covers 175 to
    // 225 and lies wholly outside, although its collider is enabled.
    panel->SetClipRegion({0, 0}, {200, 100});
    Button(*list, "Shown", {0, 0}, 1);
    Button(*list, "Hidden", {0, 200}, 1);
    EXPECT_EQ(UiEventSystem::Raycast(Screen({0, 200})), nullptr);
    EXPECT_NE(UiEventSystem::Raycast(Screen({0, 0})), nullptr);
}

TEST_F(UiEventSystemTest, DraggingAListItemScrollsAndCoastsWithoutClicking) {
    GameObject* view = GameObject::Create("View", root);
    auto* panel = view->AddComponent<Panel>();
    panel->SetDepth(1);
    panel->SetClipping(Clipping::Clip);
    panel->SetClipRegion({0, 0}, {200, 200});
    auto* scroll = view->AddComponent<ScrollView>();
    for (int i = 0; i < 10; ++i) {
        // Ten items of height 50 run from y = 100 down to -400, which makes 500 of content. The
        // view shows 100 to -100, so the content can rise by at most 300.
        GameObject* item = Button(*view, "Item" + std::to_string(i), {0, 75.0f - 50 * i}, 1, {200, 50});
        item->AddComponent<DragScrollView>();
    }
    Frame();
    Press({0, 0});
    // Six moves of 20 pixels. The content must follow by the full 120, so the distance used up by
    // the drag threshold is not lost.
    for (int i = 1; i <= 6; ++i) MoveTo({0, i * 20.0f});
    float dragged = view->transform().LocalPosition().y;
    EXPECT_NEAR(dragged, 120, 0.01f);
    Release({0, 120});
    EXPECT_GT(scroll->CurrentMomentum().y, 0);
    // The coasting depends on frames of 1/60 second: 20 of them must add more than 10 units, and
    // the 300 that follow are enough to settle inside the limit.
    for (int i = 0; i < 20; ++i) Frame();
    float coasted = view->transform().LocalPosition().y;
    EXPECT_GT(coasted, dragged + 10);
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_LE(view->transform().LocalPosition().y, 300.01f);  // 500 of content in a 200 view
    // The press point lies on the edge between Item1 and Item2, so the sum covers whichever of
    // them was pressed.
    EXPECT_EQ(CountOf("Item0:OnClick") + CountOf("Item1:OnClick") + CountOf("Item2:OnClick"), 0);
}

TEST_F(UiEventSystemTest, TouchesClickAndTwoFingersPinch) {
    Button(*root, "A", {0, 0}, 1);
    RawInput& in = RawInput::Instance();
    in.OnTouch(1, TouchPhase::Began, Screen({0, 0}));
    // Both calls come before a single step, so a tap shorter than one frame must still give a
    // press, a release and a click.
    in.OnTouch(1, TouchPhase::Ended, Screen({0, 0}));  // within one frame
    Frame();
    EXPECT_TRUE(Logged("A:OnClick"));
    EXPECT_EQ(UiEventSystem::CurrentScheme(), InputScheme::Touch);

    float pinched = 0;
    UiEventSystem::onPinch.Add(this, [&](float d) { pinched += d; });
    in.OnTouch(1, TouchPhase::Began, Screen({-50, 0}));
    in.OnTouch(2, TouchPhase::Began, Screen({50, 0}));
    Frame();
    // The fingers go from 100 apart to 160 apart, and onPinch reports the change: 60.
    in.OnTouch(1, TouchPhase::Moved, Screen({-80, 0}));
    in.OnTouch(2, TouchPhase::Moved, Screen({80, 0}));
    Frame();
    // onPinch is static and the handler refers to a local variable, so it must be removed before
    // the test returns.
    UiEventSystem::onPinch.RemoveAll(this);
    EXPECT_FLOAT_EQ(pinched, 60);
    // Both touches are ended, one by cancelling, so that no finger stays down after the test.
    in.OnTouch(1, TouchPhase::Canceled, Screen({-80, 0}));
    in.OnTouch(2, TouchPhase::Ended, Screen({80, 0}));
    Frame();
}

TEST_F(UiEventSystemTest, TogglesOfAGroupAndTypedText) {
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 2; ++i) {
        auto* t = Button(*root, "T" + std::to_string(i), {i * 200.0f, 100}, 1)->AddComponent<Toggle>();
        // Toggles with the same group number exclude each other: switching one on switches the
        // other off.
        t->group = 7;
        toggles.push_back(t);
    }
    toggles[0]->SetValue(true);
    int changes = 0;
    toggles[1]->onChange.Add(this, [&](Toggle* t) {
        ++changes;
        EXPECT_EQ(Toggle::Current(), t);
    });
    Click({200, 100});
    EXPECT_TRUE(toggles[1]->Value());
    EXPECT_FALSE(toggles[0]->Value());
    Click({200, 100});  // clicking the one that is on keeps it on
    EXPECT_TRUE(toggles[1]->Value());
    // The second click changes nothing and raises nothing. onChange counts changes of value, not
    // clicks.
    EXPECT_EQ(changes, 1);

    GameObject* field = Button(*root, "Field", {0, -100}, 1);
    auto* label = GameObject::Create("Text", field)->AddComponent<Label>();
    auto* input = field->AddComponent<TextInput>();
    input->label = Ref<Label>(label);
    input->characterLimit = 4;
    int submitted = 0;
    input->onSubmit.Add(this, [&] { ++submitted; });
    // Typed text goes to the selected field, so the click has to come before the typing.
    Click({0, -100});
    EXPECT_TRUE(input->IsSelected());
    RawInput::Instance().OnTextInput("ab\ncdef");
    Frame();
    // The line break is dropped before the limit applies: "abcdef" is cut to "abcd".
    EXPECT_EQ(input->Value(), "abcd");  // no line breaks, at most four characters
    RawInput::Instance().OnKey(8, true);
    Frame();
    // Key 8 took the last character in the frame before. It is released in the same frame as key
    // 13 goes down, which submits the text and ends the selection.
    RawInput::Instance().OnKey(8, false);
    RawInput::Instance().OnKey(13, true);
    Frame();
    EXPECT_EQ(input->Value(), "abc");
    EXPECT_EQ(submitted, 1);
    EXPECT_FALSE(input->IsSelected());
    EXPECT_EQ(label->Text(), "abc");
}

TEST_F(UiEventSystemTest, AStillMouseIsCastAgainWhenAFrameOpensOrWhatItHoversGoes) {
    GameObject* under = Button(*root, "Under", {0, 0}, 1);
    MoveTo({0, 0});
    EXPECT_EQ(UiEventSystem::HoveredObject(), under);
    // A frame (its own input switch) opens under the mouse, which does not move.
    GameObject* frame = GameObject::Create("Frame", root);
    frame->AddComponent<Panel>()->SetDepth(10);
    frame->AddComponent<UiInputReceiver>();
    GameObject* top = Button(*frame, "Top", {0, 0}, 1);
    Frame();
    // No pointer event arrived, yet the hover moved: a newly opened frame causes a fresh cast.
    // Both buttons have widget depth 1, so the frame's panel decides.
    EXPECT_EQ(UiEventSystem::HoveredObject(), top);
    EXPECT_TRUE(Logged("Under:OnHover(0)"));
    EXPECT_TRUE(Logged("Top:OnHover(1)"));
    // The hovered button goes: what lies under it is hovered in the same frame.
    top->SetActive(false);
    Frame();
    EXPECT_EQ(UiEventSystem::HoveredObject(), under);
    engine::DestroyImmediate(under);
    Frame();
    // The frame is still open, but its one button is inactive, so nothing is left under the mouse.
    EXPECT_EQ(UiEventSystem::HoveredObject(), nullptr);
    // A button that appears within an open frame is found at the next pointer event.
    GameObject* late = Button(*frame, "Late", {0, 0}, 1);
    Frame();
    MoveTo({2, 0});
    EXPECT_EQ(UiEventSystem::HoveredObject(), late);
}


TEST_F(UiEventSystemTest, CastsReuseTheCollidersUntilTheTreeChanges) {
    GameObject* a = Button(*root, "A", {0, 0}, 1);
    GameObject* b = Button(*root, "B", {300, 0}, 1);
    GameObject* front = GameObject::Create("Front", root);
    Panel* frontPanel = front->AddComponent<Panel>();
    frontPanel->SetDepth(5);
    GameObject* c = Button(*front, "C", {0, 0}, 0);  // over A, in a deeper panel
    // A tree without a UI root, as the scene's objects are.
    GameObject* world = GameObject::Create("World");
    GameObject* walker = GameObject::Create("Walker", world);
    // Casts go straight to UiRaycaster without stepping frames, so no other cast can disturb the
    // build count.
    auto at = [](Vec2 ui) { return UiRaycaster::Raycast(Screen(ui)); };
    EXPECT_EQ(at({0, 0}), c);
    // The first cast has filled the cache, and this is the count the unchanged cases are held to.
    const size_t builds = UiRaycaster::CacheBuilds();

    // Poses, sizes, depths and clips are read at each cast: no new walk.
    struct Case {
        const char* change;
        std::function<void()> make;
        Vec2 point;
        GameObject* expected;
    };
    // The cases build on each other and cannot be reordered: B stays where it was moved, and the
    // front panel stays clipped for the later ones. B's box, once 400 wide around -300, reaches
    // from -500 to -100 and so includes -130, which its old width of 100 did not.
    const Case unchanged[] = {
        {"the same point again", [] {}, {0, 0}, c},
        {"B moved", [&] { b->transform().SetLocalPosition({-300, 0, 0}); }, {-300, 0}, b},
        {"nothing where B was", [] {}, {300, 0}, nullptr},
        {"B's box grown", [&] { b->GetComponent<BoxCollider>()->size = {400, 50, 1}; }, {-130, 0}, b},
        {"the front panel below A's", [&] { frontPanel->SetDepth(-1); }, {0, 0}, a},
        {"the front panel clipped away from C",
         [&] {
             frontPanel->SetDepth(5);
             frontPanel->SetClipping(Clipping::Clip);
             frontPanel->SetClipRegion({500, 0}, {100, 100});
         },
         {0, 0}, a},
        // Changes to other trees leave the UI's lists as they are.
        {"an object of another tree deactivated", [&] { walker->SetActive(false); }, {0, 0}, a},
        {"another tree given an object with a behaviour",
         [&] { GameObject::Create("Bag", walker)->AddComponent<EventLog>(); }, {0, 0}, a},
        {"an object moved out of another tree", [&] { walker->transform().SetParent(nullptr, false); }, {0, 0}, a},
    };
    for (const Case& k : unchanged) {
        SCOPED_TRACE(k.change);
        k.make();
        EXPECT_EQ(at(k.point), k.expected);
        EXPECT_EQ(UiRaycaster::CacheBuilds(), builds);
    }

    // A change to the tree is seen by the next cast.
    frontPanel->SetClipping(Clipping::None);
    GameObject* d = Button(*root, "D", {0, 200}, 9);
    EXPECT_EQ(at({0, 200}), d) << "a new button";
    EXPECT_EQ(UiRaycaster::CacheBuilds(), builds + 1);
    // These cases are cumulative too. Where a case makes several changes, the next cast still
    // rebuilds once, since changes mark the cache and the cast does the work. Once A is destroyed,
    // the point hits nothing although C is active there, because C's panel is disabled. No frame
    // is stepped, so the cast itself must leave out the destroyed button.
    const Case changed[] = {
        {"C deactivated", [&] { c->SetActive(false); }, {0, 0}, a},
        {"A's collider disabled", [&] { a->GetComponent<BoxCollider>()->SetEnabled(false); }, {0, 0}, nullptr},
        {"A's collider enabled", [&] { a->GetComponent<BoxCollider>()->SetEnabled(true); }, {0, 0}, a},
        {"C active again, then the front panel disabled",
         [&] {
             c->SetActive(true);
             frontPanel->SetEnabled(false);
         },
         {0, 0}, a},
        {"A destroyed", [&] { Destroy(a); }, {0, 0}, nullptr},
        {"B under the front panel",
         [&] {
             frontPanel->SetEnabled(true);
             b->transform().SetParent(&front->transform(), false);
             b->transform().SetLocalPosition({0, -100, 0});
         },
         {0, -100}, b},
    };
    for (const Case& k : changed) {
        SCOPED_TRACE(k.change);
        // Read anew for each case, so that one unexpected rebuild does not make the later cases
        // fail as well.
        const size_t before = UiRaycaster::CacheBuilds();
        k.make();
        EXPECT_EQ(at(k.point), k.expected);
        EXPECT_EQ(UiRaycaster::CacheBuilds(), before + 1);
    }
}

}  // namespace
}  // namespace engine
