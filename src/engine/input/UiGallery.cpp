/*
 * Builds a demonstration screen in code as soon as its behaviour awakes. Awake gives the object a
 * UI root and an input receiver, which keeps the event system running, then adds a header, a
 * column of controls, a block of sprites and labels, a scrolling list and a modal dialog.
 * Positions are laid out for 1280 by 720 units around a centre origin, each relative to its parent
 * object. The click counter and the dialog are kept in members, because button handlers reach them
 * after the build.
 */
#include "engine/input/UiGallery.h"

#include <memory>
#include <string>

#include "engine/input/GalleryParts.h"
#include "engine/input/UiEventSystem.h"
#include "engine/render/Painter.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

using namespace gallery;

// The gallery is a developer's screen of the engine; its texts are not game texts.
constexpr const char* kTitle = "UI kit gallery";
constexpr const char* kControlsCaption = "Controls";
constexpr const char* kSpritesCaption = "Sprites and labels";
constexpr const char* kListCaption = "Scrolling list";
constexpr const char* kPressMe = "Press me";
// A prefix, not a format: the count is appended to it.
constexpr const char* kClicksFormat = "Clicks: ";
constexpr const char* kOptionPrefix = "Option ";
constexpr const char* kProgress = "Progress";
constexpr const char* kInputHint = "Type your name";
constexpr const char* kShowDialog = "Show dialog";
constexpr const char* kParagraph =
    "Labels wrap long text to their width and keep explicit line breaks.\nThis paragraph is one label.";
constexpr const char* kTagged = "[ff5050]Colour[-] [40c040]tags[-] in [4080ff]one[-] label";
constexpr const char* kShaking = "Shaking label";
constexpr const char* kRowPrefix = "Flight AP-";
constexpr const char* kRowStatus = "On time";
constexpr const char* kDialogTitle = "Modal dialog";
constexpr const char* kDialogText = "The blocker under this dialog takes every touch.";
constexpr const char* kClose = "Close";
constexpr int kRows = 20;

constexpr Color kTextDark{0.12f, 0.16f, 0.24f, 1};
constexpr Color kCaption{0.80f, 0.88f, 1.0f, 1};

}  // namespace

// The build steps may look ahead: the handler made in BuildControls reads dialog_ only when
// clicked, after BuildDialog has set it. Nothing here switches the dialog off, so it stands over
// the gallery until Close is pressed.
void UiGallery::Awake() {
    GameObject& root = gameObject();
    root.GetOrAddComponent<UiRoot>();
    root.GetOrAddComponent<UiInputReceiver>();
    auto* background = AddSprite(root, art::kCommonAtlas, art::kWhite, 1280, 720, Color{0.16f, 0.20f, 0.27f, 1}, -100);
    background->SetAnchor(nullptr, 0, 0, 0, 0);
    BuildHeader(root);
    BuildControls(root);
    BuildSprites(root);
    BuildList(root);
    BuildDialog(root);
}

void UiGallery::BuildHeader(GameObject& root) {
    // Centred at 328 with a height of 64, the bar ends at 360, half of the 720-unit layout, so it
    // touches the top edge.
    Sprite* bar = SpriteObject(root, "Header", {0, 328, 0}, art::kCommonAtlas, art::kWhite, 1280, 64, Color{0.10f, 0.13f, 0.19f, 1}, -50);
    bar->LeftAnchor().toScreen = bar->RightAnchor().toScreen = true;
    bar->RightAnchor().relative = 1;
    LabelObject(root, "Title", {0, 328, 0}, kTitle, 30, Color::White(), 2);
    Sprite* gear = SpriteObject(root, "Gear", {-600, 328, 0}, art::kIconAtlas, art::kGear, 40, 40, Color{0.85f, 0.9f, 1, 1}, 2);
    // A full turn ends on the starting angle, so the loop restarts without a visible jump.
    auto* spin = TweenRotation::Begin(gear->gameObject(), 4.0f, {0, 0, -360});
    spin->style = TweenStyle::Loop;
    // The icon ends at 430 + 18 = 448 and its left-pivoted label starts at 454, so a longer number
    // grows to the right, away from the icon.
    SpriteObject(root, "Coin", {430, 328, 0}, art::kIconAtlas, art::kCoin, 36, 36, Color::White(), 2);
    LabelObject(root, "Coins", {454, 328, 0}, "12,500", 22, Color::White(), 2, Pivot::Left);
    SpriteObject(root, "Diamond", {560, 328, 0}, art::kIconAtlas, art::kDiamond, 36, 36, Color::White(), 2);
    LabelObject(root, "Diamonds", {584, 328, 0}, "320", 22, Color::White(), 2, Pivot::Left);
}

void UiGallery::BuildControls(GameObject& root) {
    GameObject* col = Make("Controls", root, {-600, 0, 0});
    LabelObject(*col, "Caption", {0, 270, 0}, kControlsCaption, 24, kCaption, 2, Pivot::Left);

    GameObject* press = Button(*col, "PressButton", {100, 215, 0}, kPressMe, 190, 54, Color{0.30f, 0.60f, 0.95f, 1}, 3);
    clickLabel_ = Ref<Label>(LabelObject(*col, "Clicks", {215, 215, 0}, std::string(kClicksFormat) + "0", 22, Color::White(), 2, Pivot::Left));
    // The label is looked up on each click and skipped when gone; the count goes up either way.
    ButtonEvents::Get(*press).onClick.Add(this, [this] {
        ++clicks_;
        if (Label* l = clickLabel_.Get()) l->SetText(kClicksFormat + std::to_string(clicks_));
    });

    // The rows stand at heights 150, 108 and 66. They share group 1, and only the first starts
    // switched on.
    for (int i = 0; i < 3; ++i) {
        GameObject* row = Make("Toggle" + std::to_string(i), *col, {0, 150.0f - i * 42, 0});
        Sprite* box = SpriteObject(*row, "Box", {18, 0, 0}, art::kCommonAtlas, art::kCheckBox, 34, 34, Color::White(), 3);
        Sprite* mark = SpriteObject(box->gameObject(), "Check", {}, art::kCommonAtlas, art::kCheckMark, 30, 30, Color{0.2f, 0.6f, 0.3f, 1}, 4);
        LabelObject(*row, "Label", {46, 0, 0}, kOptionPrefix + std::string(1, static_cast<char>('A' + i)), 20, Color::White(), 3, Pivot::Left);
        // Spans 0 to 200 from the row's origin, so a press on the text works as well as one on the
        // box.
        AddCollider(*row, {100, 0, 0}, {200, 38, 1});
        auto* toggle = row->AddComponent<Toggle>();
        toggle->group = 1;
        toggle->checkmark = Ref<Widget>(mark);
        toggle->SetValue(i == 0);
        mark->SetAlpha(i == 0 ? 1.0f : 0.0f);
    }

    LabelObject(*col, "ProgressCaption", {0, 36, 0}, kProgress, 20, kCaption, 2, Pivot::Left);
    GameObject* barObject = Make("Progress", *col, {0, 6, 0});
    AddSprite(*barObject, art::kCommonAtlas, art::kBar, 300, 24, Color{0.3f, 0.34f, 0.42f, 1}, 2, SpriteType::Sliced)->SetPivot(Pivot::Left);
    // Track and fill have the same size and left pivot, so the fill lies over the track and
    // shrinks towards its left end.
    Sprite* fill = SpriteObject(*barObject, "Fill", {}, art::kCommonAtlas, art::kBar, 300, 24, Color{0.35f, 0.8f, 0.4f, 1}, 3, SpriteType::Sliced);
    fill->SetPivot(Pivot::Left);
    auto* bar = barObject->AddComponent<ProgressBar>();
    bar->foreground = Ref<Widget>(fill);
    bar->SetValue(0.6f);
    TweenParams sweep;
    sweep.time = 3;
    sweep.ease = EaseType::EaseInOutSine;
    sweep.loop = LoopType::PingPong;
    Ref<ProgressBar> barRef(bar);
    // Sweeps between the value set above and full, three seconds each way. The callback holds a
    // Ref and tests it, because it runs after this method has returned and the bar may be gone by
    // then.
    Tweens::ValueTo(*barObject, 0.6f, 1.0f, sweep, [barRef](float v) {
        if (ProgressBar* b = barRef.Get()) b->SetValue(v);
    });

    GameObject* input = Make("Input", *col, {150, -60, 0});
    AddSprite(*input, art::kCommonAtlas, art::kInputField, 300, 44, Color::White(), 2, SpriteType::Sliced);
    Label* inputLabel = LabelObject(*input, "Text", {-138, 0, 0}, "", 20, kTextDark, 3, Pivot::Left);
    // The collider makes this object the one that is pressed and so selected, and the selected
    // object is the one that gets typed text; TextInput therefore sits here and not on the label.
    AddCollider(*input, {}, {300, 44, 1});
    auto* textInput = input->AddComponent<TextInput>();
    textInput->label = Ref<Label>(inputLabel);
    textInput->defaultText = kInputHint;
    textInput->characterLimit = 20;
    inputLabel->SetText(kInputHint);

    GameObject* show = Button(*col, "ShowDialog", {100, -135, 0}, kShowDialog, 190, 54, Color{0.95f, 0.55f, 0.2f, 1}, 3);
    ButtonEvents::Get(*show).onClick.Add(this, [this] { ShowDialog(true); });

    // With a top-left pivot and a fixed width of 330, extra lines extend the label downwards while
    // its top stays at -180.
    Label* paragraph = LabelObject(*col, "Paragraph", {0, -180, 0}, kParagraph, 18, Color{0.9f, 0.92f, 0.96f, 1}, 2, Pivot::TopLeft);
    paragraph->SetOverflow(LabelOverflow::ResizeHeight);
    paragraph->SetWidth(330);
    paragraph->SetLineSpacing(4);

    Label* shake = LabelObject(*col, "Shake", {60, -305, 0}, kShaking, 26, Color{1, 0.8f, 0.25f, 1}, 2, Pivot::Left);
    shake->SetEffect(LabelEffect::Shake);
    Sprite* star = SpriteObject(*col, "Star", {25, -305, 0}, art::kIconAtlas, art::kStar, 40, 40, Color::White(), 2);
    auto* pulse = TweenScale::Begin(star->gameObject(), 0.8f, {1.3f, 1.3f, 1});
    pulse->style = TweenStyle::PingPong;
}

void UiGallery::BuildSprites(GameObject& root) {
    GameObject* col = Make("Sprites", root, {0, 0, 0});
    LabelObject(*col, "Caption", {-200, 270, 0}, kSpritesCaption, 24, kCaption, 2, Pivot::Left);
    // Eight icons 50 apart run from -175 to 175, centred on the column; the loop bound must match
    // this list.
    const char* icons[] = {art::kCoin, art::kDiamond, art::kStar, art::kHeart, art::kClock, art::kInfo, art::kLock, art::kPlus};
    for (int i = 0; i < 8; ++i)
        SpriteObject(*col, std::string("Icon_") + icons[i], {-175.0f + i * 50, 218, 0}, art::kIconAtlas, icons[i], 44, 44);

    // Tag colours are tinted by the label's colour, so a tagged label is usually white.
    Sprite* panel = SpriteObject(*col, "TagPanel", {0, 140, 0}, art::kCommonAtlas, art::kPanelFramed, 390, 90, Color{0.22f, 0.27f, 0.38f, 1}, 1, SpriteType::Sliced);
    LabelObject(panel->gameObject(), "Tagged", {}, kTagged, 24, Color::White(), 2);

    SpriteObject(*col, "FillBack", {-190, 50, 0}, art::kCommonAtlas, art::kWhite, 200, 24, Color{0.3f, 0.34f, 0.42f, 1}, 1)->SetPivot(Pivot::Left);
    // Filled to 0.65 of 200 units, it shows 130 and leaves the grey bar behind it visible for the
    // rest.
    Sprite* hfill = SpriteObject(*col, "FillHorizontal", {-190, 50, 0}, art::kCommonAtlas, art::kWhite, 200, 24, Color{1, 0.6f, 0.2f, 1}, 2, SpriteType::Filled);
    hfill->SetPivot(Pivot::Left);
    hfill->SetFillAmount(0.65f);
    SpriteObject(*col, "RadialBack", {65, 40, 0}, art::kCommonAtlas, art::kRound, 64, 64, Color{0.3f, 0.34f, 0.42f, 1}, 1);
    Sprite* radial = SpriteObject(*col, "FillRadial", {65, 40, 0}, art::kCommonAtlas, art::kRound, 64, 64, Color{0.35f, 0.8f, 0.4f, 1}, 2, SpriteType::Filled);
    radial->SetFillDirection(FillDirection::Radial360);
    radial->SetFillAmount(0.7f);
    auto* picture = Make("Picture", *col, {160, 40, 0})->AddComponent<TextureWidget>();
    picture->SetImage(PaintPicture());
    picture->SetDimensions(80, 80);
    picture->SetDepth(2);

    SpriteObject(*col, "Arrow", {-175, -60, 0}, art::kIconAtlas, art::kArrowRight, 40, 40, Color{0.85f, 0.9f, 1, 1});
    SpriteObject(*col, "ArrowFlipped", {-130, -60, 0}, art::kIconAtlas, art::kArrowRight, 40, 40, Color{0.85f, 0.9f, 1, 1})->SetFlipHorizontally(true);
    // Held as strings because three of the names are put together here; the array has to outlive
    // the loop, which passes pointers into it.
    const std::string people[] = {std::string(art::kPassengerPrefix) + "0", std::string(art::kPassengerPrefix) + "1",
                                  std::string(art::kPassengerPrefix) + "2", art::kPilot, art::kAttendant, art::kChef};
    for (int i = 0; i < 6; ++i)
        SpriteObject(*col, "Person" + std::to_string(i), {-75.0f + i * 48, -60, 0}, art::kCharacterAtlas, people[i].c_str(), 42, 63);

    const char* facilities[] = {art::kCheckInDesk, art::kGate, art::kShop, art::kAirplane};
    for (int i = 0; i < 4; ++i)
        SpriteObject(*col, std::string("Facility_") + facilities[i], {-150.0f + i * 100, -160, 0}, art::kFacilityAtlas, facilities[i], 92, 69);
}

void UiGallery::BuildList(GameObject& root) {
    LabelObject(root, "ListCaption", {250, 270, 0}, kListCaption, 24, kCaption, 2, Pivot::Left);
    SpriteObject(root, "ListBack", {430, 10, 0}, art::kCommonAtlas, art::kPanel, 366, 466, Color{0.85f, 0.88f, 0.93f, 1}, 0, SpriteType::Sliced);

    GameObject* view = Make("List", root, {430, 10, 0});
    auto* panel = view->AddComponent<Panel>();
    panel->SetDepth(1);
    panel->SetClipping(Clipping::Clip);
    // A region of 350 by 450 inside a back of 366 by 466 leaves a rim of 8 units on each side.
    panel->SetClipRegion({0, 0}, {350, 450});
    auto* scroll = view->AddComponent<ScrollView>();
    scroll->movement = ScrollMovement::Vertical;
    AddCollider(*view, {}, {350, 450, 1});

    // Five units in from the left and top edges of the clip region (-175 and 225); rows 340 wide
    // then leave five on the right too.
    GameObject* gridObject = Make("Grid", *view, {-170, 220, 0});
    auto* grid = gridObject->AddComponent<Grid>();
    grid->arrangement = GridArrangement::Horizontal;
    // One cell per line makes the horizontal grid a single column. Cells of 64 with rows of 58
    // leave gaps of 6.
    grid->maxPerLine = 1;
    grid->cellWidth = 340;
    grid->cellHeight = 64;
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = Make("Row" + std::to_string(i), *gridObject, {});
        Sprite* bg = AddSprite(*row, art::kCommonAtlas, art::kPanelFramed, 340, 58, i % 2 ? Color{0.93f, 0.95f, 1, 1} : Color::White(), 1, SpriteType::Sliced);
        // The row's origin is its top-left corner, so its parts sit at -29, the middle of the
        // 58-unit height.
        bg->SetPivot(Pivot::TopLeft);
        SpriteObject(*row, "Icon", {30, -29, 0}, art::kIconAtlas, art::kPlane, 36, 36, Color{0.2f, 0.45f, 0.85f, 1}, 2);
        LabelObject(*row, "Name", {58, -29, 0}, kRowPrefix + std::to_string(101 + i), 20, kTextDark, 2, Pivot::Left);
        LabelObject(*row, "Status", {326, -29, 0}, kRowStatus, 18, Color{0.2f, 0.6f, 0.3f, 1}, 2, Pivot::Right);
        // The row's own collider takes presses in place of the view's, so each row carries a
        // DragScrollView to pass drags on.
        AddCollider(*row, {170, -29, 0}, {340, 58, 1});
        row->AddComponent<DragScrollView>();
    }
    // The rows were all made at the same point. This spreads them out, and it has to come before
    // the scroll position is set, which depends on the extent of the content.
    grid->Reposition();

    GameObject* barObject = Make("ScrollBar", root, {624, 10, 0});
    Sprite* track = AddSprite(*barObject, art::kCommonAtlas, art::kBar, 12, 450, Color{0.3f, 0.34f, 0.42f, 1}, 1, SpriteType::Sliced);
    Sprite* thumb = SpriteObject(*barObject, "Thumb", {}, art::kCommonAtlas, art::kBar, 12, 100, Color{0.75f, 0.82f, 0.95f, 1}, 2, SpriteType::Sliced);
    auto* bar = barObject->AddComponent<ScrollBar>();
    bar->background = Ref<Widget>(track);
    bar->foreground = Ref<Widget>(thumb);
    AddCollider(*barObject, {}, {24, 450, 1});
    scroll->verticalScrollBar = Ref<ScrollBar>(bar);
    // Start a little way down, so the clipping of the top row shows.
    scroll->ResetPosition();
    scroll->SetDragAmount(0, 0.15f, true);
}

void UiGallery::BuildDialog(GameObject& root) {
    GameObject* dialog = Make("Dialog", root, {});
    dialog_ = Ref<GameObject>(dialog);
    dialog->AddComponent<Panel>()->SetDepth(10);
    // Far larger than the screen, so presses beside the window land on the dialog and not on the
    // controls behind it.
    AddCollider(*dialog, {}, {10000, 10000, 1});
    // The dim is its own object: a widget's alpha also fades the widgets below it.
    auto* dim = AddSprite(*Make("Dim", *dialog, {}), art::kCommonAtlas, art::kWhite, 1280, 720, Color{0, 0, 0, 0.35f}, 0);
    dim->SetAnchor(nullptr, 0, 0, 0, 0);
    // At -282 with a height of 130 the window covers -347 to -217, close to the bottom edge at
    // -360, so the parts above it stay in view.
    Sprite* window = SpriteObject(*dialog, "Window", {0, -282, 0}, art::kCommonAtlas, art::kPanelFramed, 500, 130, Color::White(), 1, SpriteType::Sliced);
    GameObject& w = window->gameObject();
    LabelObject(w, "Title", {-230, 38, 0}, kDialogTitle, 24, kTextDark, 2, Pivot::Left);
    LabelObject(w, "Text", {-230, 0, 0}, kDialogText, 18, Color{0.3f, 0.35f, 0.45f, 1}, 2, Pivot::Left);
    GameObject* close = Button(w, "Close", {175, -36, 0}, kClose, 120, 44, Color{0.9f, 0.3f, 0.3f, 1}, 3);
    ButtonEvents::Get(*close).onClick.Add(this, [this] { ShowDialog(false); });
    auto* grow = TweenScale::Begin(w, 0.25f, {1, 1, 1});
    grow->from = {0.8f, 0.8f, 1};
    // The curve rises above 1 partway, so the window grows slightly past full size before it
    // settles.
    grow->curve.AddKey(0.6f, 1.05f);
}

// Hiding needs nothing more: a Close button under the mouse becomes inactive, which makes the
// event system cast again even if the mouse is still. Without a dialog the call does nothing.
void UiGallery::ShowDialog(bool show) {
    GameObject* dialog = dialog_.Get();
    if (!dialog) return;
    dialog->SetActive(show);
    if (!show) return;
    // Found by the name given in BuildDialog; renaming it there would silently drop the animation.
    if (GameObject* window = dialog->FindChild("Window")) {
        auto* grow = TweenScale::Begin(*window, 0.25f, {1, 1, 1});
        grow->from = {0.8f, 0.8f, 1};
        grow->curve.AddKey(0.6f, 1.05f);
        // The opening animation has already run on this window, so it is sent back to its start
        // each time the dialog is shown.
        grow->ResetToBeginning();
    }
}

}  // namespace engine
