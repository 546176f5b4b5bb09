// Templates (from code and from files), levels with survivors, and text resources.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Builds object trees from JSON templates and levels and checks the result in the scene.
// Descriptions arrive by Register, by files written under a temporary content folder, or as Json
// handed straight to Build. In a template, the whole tree is created and its behaviours configured
// before they wake, which the Spinner and AwakeProbe behaviours record for the tests to read. The
// names here tie those classes to the "type" strings in the JSON, so they must be registered in
// SetUp before a template using them is built. Bad input is judged by a null or false result
// together with the captured log.
constexpr const char* kSpinner = "TestSpinner";
constexpr const char* kProbe = "TestAwakeProbe";

class Spinner : public Behaviour {
public:
    float speed = 0;
    // Speed starts at 0 and Configure falls back to 1 when the field is absent, so a speed other
    // than 0 in Awake shows that Configure ran first. A template giving speed 0 would defeat this.
    bool configuredBeforeAwake = false;
    void Configure(const Json& fields) override { speed = json::GetFloat(fields, "speed", 1.0f); }

protected:
    void Awake() override { configuredBeforeAwake = speed != 0; }
};

// Counts, in its Awake, the spinners of its whole tree: all of them must exist by then.
class AwakeProbe : public Behaviour {
public:
    size_t spinnersSeenInAwake = 0;

protected:
    // The true argument takes in inactive objects; without it the spinner on the door's inactive
    // Frame would not be counted.
    void Awake() override { spinnersSeenInAwake = gameObject().GetComponentsInChildren<Spinner>(true).size(); }
};

class TemplatesTest : public testing_support::EngineTest {
protected:
    // The base setup comes first, then the types are registered. Pointing the content folder at
    // TempDir makes the loaders read what WriteContent writes.
    void SetUp() override {
        EngineTest::SetUp();
        BehaviourRegistry::Register<Spinner>(kSpinner);
        BehaviourRegistry::Register<AwakeProbe>(kProbe);
        Files::SetContentDir(TempDir());
    }

    // Creates the folder part of the path before writing, so callers can name files in new
    // subfolders. The ASSERT ends only this helper on failure, not the test that called it.
    void WriteContent(const std::string& relative, const std::string& text) {
        std::string path = Files::Combine(TempDir(), relative);
        Files::CreateDir(path.substr(0, path.find_last_of('/')));
        ASSERT_TRUE(Files::WriteText(path, text));
    }
};

// Holds three spinners: speed 90 on the root, 5 on the inactive Frame, and one on Knob without
// fields. The probe is listed before the root's spinner, so it can count 3 only if waking is held
// back until the tree is complete.
Json DoorTemplate() {
    return Json::parse(R"({
        "name": "Door", "tag": "door", "layer": 8,
        "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "behaviours": [{"type": "TestAwakeProbe"}, {"type": "TestSpinner", "fields": {"speed": 90}}],
        "children": [
            {"name": "Frame", "active": false,
             "behaviours": [{"type": "TestSpinner", "fields": {"speed": 5}}]},
            {"name": "Handle", "children": [{"name": "Knob", "behaviours": [{"type": "TestSpinner"}]}]}
        ]})");
}

// ---- instantiating -----------------------------------------------------------------

TEST_F(TemplatesTest, ARegisteredTemplateBuildsItsTreeWithBehavioursAndFields) {
    Templates::Register("Door", DoorTemplate());
    GameObject* parent = GameObject::Create("Terminal");
    GameObject* door = Templates::Instantiate("Door", parent);
    ASSERT_NE(door, nullptr);

    EXPECT_EQ(door->Name(), "Door");
    EXPECT_EQ(door->Parent(), parent);
    EXPECT_EQ(door->Tag(), "door");
    EXPECT_EQ(door->Layer(), 8);
    EXPECT_EQ(door->transform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(door->transform().LocalEulerAngles(), Vec3(0, 90, 0));
    EXPECT_EQ(door->transform().LocalScale(), Vec3(2, 2, 2));
    ASSERT_NE(door->FindChild("Frame"), nullptr);
    EXPECT_FALSE(door->FindChild("Frame")->ActiveSelf());
    ASSERT_NE(door->FindChild("Handle/Knob"), nullptr);

    auto* spinner = door->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->speed, 90.0f);
    EXPECT_TRUE(spinner->configuredBeforeAwake);
    // Knob's spinner has no "fields" in the template, so the 1 is Configure's default. Configure
    // is therefore called even when there is nothing to pass; otherwise speed would still be 0.
    EXPECT_FLOAT_EQ(door->FindChild("Handle/Knob")->GetComponent<Spinner>()->speed, 1.0f);
    // Awake ran after the whole tree (inactive parts included) was built.
    EXPECT_EQ(door->GetComponent<AwakeProbe>()->spinnersSeenInAwake, 3u);
}

TEST_F(TemplatesTest, AFileTemplateMayNameOtherTemplates) {
    // The two vectors are written in different forms on purpose of coverage: center as an array,
    // size as an object with x, y and z. Both must be read.
    WriteContent("templates/Chair.json", R"({"name": "Chair", "behaviours": [{"type": "BoxCollider",
        "fields": {"center": [0, 0.5, 0], "size": {"x": 1, "y": 2, "z": 1}}}]})");
    WriteContent("templates/Gate.json", R"({"name": "Gate", "children": [
        {"template": "Chair", "name": "Seat1", "position": [1, 0, 0]},
        {"template": "Chair", "name": "Seat2", "position": [2, 0, 0]}]})");

    GameObject* gate = Templates::InstantiateAt("Gate", nullptr, {5, 0, 5}, {0, 45, 0});
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->transform().LocalPosition(), Vec3(5, 0, 5));
    EXPECT_EQ(gate->transform().LocalEulerAngles(), Vec3(0, 45, 0));
    ASSERT_EQ(gate->transform().ChildCount(), 2);
    // The name and position beside "template" take the place of the chair's own, so the object is
    // found as Seat2 and not as Chair.
    GameObject* seat2 = gate->FindChild("Seat2");
    ASSERT_NE(seat2, nullptr);
    EXPECT_EQ(seat2->transform().LocalPosition(), Vec3(2, 0, 0));
    auto* box = seat2->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center, Vec3(0, 0.5f, 0));
    EXPECT_EQ(box->size, Vec3(1, 2, 1));
    EXPECT_TRUE(Templates::Exists("Chair"));
}

TEST_F(TemplatesTest, BadTemplatesGiveNullAndALogLine) {
    WriteContent("templates/Broken.json", R"({"name": "Broken", "children": [)");
    WriteContent("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
    // This file does exist, one folder above templates. The null for "../secret" must therefore
    // come from the path check, which the expected log text confirms, and not from a missing file.
    WriteContent("secret.json", R"({"name": "Secret"})");
    struct Case {
        const char* name;
        const char* logFragment;
    };
    const Case cases[] = {
        {"Missing", "Missing"},
        {"Broken", "not valid JSON"},
        {"../secret", "plain relative path"},
        {"/etc/passwd", "plain relative path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        EXPECT_EQ(Templates::Instantiate(c.name), nullptr);
        EXPECT_TRUE(capture.Contains(c.logFragment));
    }
    // None of the four failures may leave a partly built object in the scene.
    EXPECT_EQ(Scene::Current().ObjectCount(), 0u);

    // A template that names itself stops at the nesting limit instead of recursing forever.
    LogCapture capture;
    // Unlike the cases above, this one returns an object: the part of the tree within the limit is
    // kept and only the deeper part is dropped.
    EXPECT_NE(Templates::Instantiate("Loop"), nullptr);
    EXPECT_TRUE(capture.Contains("nest too deeply"));
}

// A chain of objects, each the only child of the one before: "L0" holds "L1" holds ...
std::string DeepChain(int levels) {
    // Writes the opening parts, an empty innermost object, then the closing parts. DeepChain(1)
    // gives {"name": "L0", "children": [{}]}, so each level adds two levels of JSON nesting, one
    // object and one array.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// The same chain built in code, from the inside out.
Json DeepChainJson(int levels) {
    Json node = Json::object();
    // Counts down so that L0 is wrapped last and ends up outermost. Moving the node avoids copying
    // the whole chain at each step, and the loop needs no recursion however deep the chain is.
    for (int i = levels - 1; i >= 0; --i) {
        Json parent = {{"name", "L" + std::to_string(i)}, {"children", Json::array()}};
        parent["children"].push_back(std::move(node));
        node = std::move(parent);
    }
    return node;
}

// How many levels of children hang below the object, following the first child.
int DepthBelow(GameObject* object) {
    // Walks in a loop, so the depth costs no stack. An object without children gives 0.
    int depth = 0;
    for (Transform* t = &object->transform(); t->ChildCount() > 0; t = t->GetChild(0)) ++depth;
    return depth;
}

// Counts lines, not occurrences, so a test can require that a message was logged exactly once;
// Contains would accept repeats.
size_t LinesContaining(const LogCapture& capture, std::string_view fragment) {
    return static_cast<size_t>(std::count_if(capture.Lines().begin(), capture.Lines().end(),
                                             [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
}

// A level nested 20,000 deep (a damaged or hostile content folder) is not read at all,
// with a log line naming it: its parse, let alone its build, would run out of stack.
TEST_F(TemplatesTest, ALevelNestedTwentyThousandDeepIsNotReadAndTheLogNamesIt) {
    WriteContent("levels/Deep.json", R"({"objects": [)" + DeepChain(20'000) + "]}");
    WriteContent("templates/DeepTemplate.json", DeepChain(20'000));
    GameObject* thing = GameObject::Create("Thing");
    LogCapture capture;
    EXPECT_FALSE(Levels::LoadNow("Deep"));
    EXPECT_EQ(GameObject::Find("Thing"), thing);  // the scene stays as it was
    // The template loader must apply the same nesting limit to its files as the level loader does,
    // with its own wording in the log.
    EXPECT_EQ(Templates::Instantiate("DeepTemplate"), nullptr);
    EXPECT_EQ(LinesContaining(capture, R"(level "Deep" nests deeper than 512 levels)"), 1u);
    EXPECT_EQ(LinesContaining(capture, R"(template "DeepTemplate" nests deeper than 512 levels)"), 1u);
}

// A tree deeper than the builder's limit that can be read (200 objects deep is 400 levels
// of JSON) is cut at the limit with one log line naming its source, whether it comes
// from a file or from code.
TEST_F(TemplatesTest, ObjectsNestedPastTheLimitAreCutThereWithOneLogLine) {
    WriteContent("levels/Deep.json", R"({"objects": [)" + DeepChain(200) + "]}");
    WriteContent("templates/DeepTemplate.json", DeepChain(200));
    struct Case {
        const char* name;
        std::function<GameObject*()> build;
        const char* source;
    };
    // The two files hold 200 levels, which pass the limit of 512 on JSON nesting and meet only the
    // builder's. The description built in code is never parsed from text, so 20,000 levels reach
    // the builder directly.
    const Case cases[] = {
        {"a level file",
         [] {
             EXPECT_TRUE(Levels::LoadNow("Deep"));
             return GameObject::Find("L0");
         },
         "level Deep"},
        {"a template file", [] { return Templates::Instantiate("DeepTemplate"); }, "DeepTemplate"},
        {"a description built in code, 20,000 deep", [] { return Templates::Build(DeepChainJson(20'000)); },
         "built object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        GameObject* top = c.build();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->Name(), "L0");
        // The limit counts the levels below the top object: L0 has 64 under it, so the chain ends
        // at L64 and holds 65 objects.
        EXPECT_EQ(DepthBelow(top), 64);
        EXPECT_EQ(LinesContaining(capture, "nest deeper than 64 levels"), 1u);
        EXPECT_TRUE(capture.Contains(std::string("\"") + c.source + "\""));
        // Removes the chain at once, so that the next case starts without another L0 in the scene.
        DestroyImmediate(top);
    }
}

TEST_F(TemplatesTest, AnUnknownBehaviourTypeIsSkippedAndLogged) {
    Templates::Register("Odd", Json::parse(R"({"name": "Odd", "behaviours": [
        {"type": "NoSuchBehaviour"}, {"type": "TestSpinner", "fields": {"speed": 3}}, "not an object"]})"));
    LogCapture capture;
    GameObject* odd = Templates::Instantiate("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(capture.Contains("NoSuchBehaviour"));
    // Of the three entries only the spinner remains. The unknown type and the entry that is a
    // plain string are both skipped without stopping the build.
    ASSERT_EQ(odd->Behaviours().size(), 1u);
    EXPECT_FLOAT_EQ(odd->GetComponent<Spinner>()->speed, 3.0f);
}

// Instantiates a template from inside its own Awake, the way a screen builds its parts.
class Builder : public Behaviour {
public:
    bool innerAwakeWhenBuilt = false;
    bool siblingAwakeAfter = false;

protected:
    void Awake() override {
        // Runs while the outer template is still waking. The spinner's flag is set only in its own
        // Awake, so reading it straight after Instantiate tells whether the inner tree woke before
        // the call returned.
        GameObject* inner = Templates::Instantiate("Inner", &gameObject());
        innerAwakeWhenBuilt = inner && inner->GetComponent<Spinner>()->configuredBeforeAwake;
    }
};

TEST_F(TemplatesTest, ATemplateInstantiatedFromAnAwakeIsAwakeWhenItReturns) {
    BehaviourRegistry::Register<Builder>("TestBuilder");
    Templates::Register("Inner", Json::parse(R"({"name": "Inner",
        "behaviours": [{"type": "TestSpinner", "fields": {"speed": 2}}]})"));
    Templates::Register("Outer", Json::parse(R"({"name": "Outer", "behaviours": [{"type": "TestBuilder"}],
        "children": [{"name": "Sibling", "behaviours": [{"type": "TestSpinner", "fields": {"speed": 4}}]}]})"));
    GameObject* outer = Templates::Instantiate("Outer");
    ASSERT_NE(outer, nullptr);
    EXPECT_TRUE(outer->GetComponent<Builder>()->innerAwakeWhenBuilt);
    // The outer template's own behaviours all woke too.
    EXPECT_TRUE(outer->FindChild("Sibling")->GetComponent<Spinner>()->configuredBeforeAwake);
    ASSERT_NE(outer->FindChild("Inner"), nullptr);
    StepFrames(1);
    // The three are the Builder, the spinner on Inner and the one on Sibling. Waking one template
    // inside another must neither lose nor double a behaviour, also after a frame has run.
    EXPECT_EQ(Scene::Current().BehaviourCount(), 3u);
}

TEST_F(TemplatesTest, ARegisteredTemplateReplacesAFileOfTheSameName) {
    WriteContent("templates/Sign.json", R"({"name": "FromFile"})");
    // The file version is used once before the registration, so the second result also shows that
    // an earlier load from the file does not stand in the way of the registered template.
    EXPECT_EQ(Templates::Instantiate("Sign")->Name(), "FromFile");
    Templates::Register("Sign", Json::parse(R"({"name": "FromCode"})"));
    EXPECT_EQ(Templates::Instantiate("Sign")->Name(), "FromCode");
}

// ---- levels ------------------------------------------------------------------------

TEST_F(TemplatesTest, ALevelLoadReplacesTheSceneAtTheEndOfTheFrameKeepingSurvivors) {
    Templates::Register("Door", DoorTemplate());
    WriteContent("levels/Airport.json", R"({"objects": [
        {"name": "Runway", "behaviours": [{"type": "TestSpinner"}]},
        {"template": "Door", "name": "MainDoor"}]})");
    GameObject* keeper = GameObject::Create("Hub");
    keeper->SetSurviveLevelLoad(true);
    // The child is not marked itself; it survives because it hangs below an object that is.
    GameObject* child = GameObject::Create("HubChild", keeper);
    // Keeps a handle because the object will be destroyed: the handle then turns false, whereas a
    // raw pointer would dangle and could not be tested.
    Ref<GameObject> old = GameObject::Create("OldLevelThing")->Handle();

    // Load only notes the request, and the frame stepped below carries it out. LoadNow, used in
    // other tests, does the work within the call.
    Levels::Load("Airport");
    EXPECT_TRUE(Levels::IsLoading());
    EXPECT_TRUE(old);  // nothing changes before the end of the frame
    StepFrames(1);

    EXPECT_FALSE(Levels::IsLoading());
    EXPECT_EQ(Levels::Current(), "Airport");
    EXPECT_FALSE(old);
    EXPECT_EQ(GameObject::Find("Hub"), keeper);
    EXPECT_EQ(keeper->FindChild("HubChild"), child);
    ASSERT_NE(GameObject::Find("Runway"), nullptr);
    EXPECT_NE(GameObject::Find("Runway")->GetComponent<Spinner>(), nullptr);
    ASSERT_NE(GameObject::Find("MainDoor"), nullptr);
    // A level's entries may name a template just as a template's children may, and the whole tree
    // below the door comes with it.
    EXPECT_NE(GameObject::Find("MainDoor")->FindChild("Handle/Knob"), nullptr);
}

TEST_F(TemplatesTest, AMissingLevelLeavesTheSceneAlone) {
    GameObject* thing = GameObject::Create("Thing");
    LogCapture capture;
    EXPECT_FALSE(Levels::LoadNow("Nowhere"));
    EXPECT_TRUE(capture.Contains("Nowhere"));
    EXPECT_EQ(GameObject::Find("Thing"), thing);

    // A level registered from code needs no file. Loading it does clear the scene, in contrast to
    // the failed load above.
    Levels::Register("Small", Json::parse(R"({"objects": [{"name": "Only"}]})"));
    EXPECT_TRUE(Levels::LoadNow("Small"));
    EXPECT_EQ(GameObject::Find("Thing"), nullptr);
    EXPECT_NE(GameObject::Find("Only"), nullptr);
}

// ---- text resources ----------------------------------------------------------------

TEST_F(TemplatesTest, TextResourcesComeFromTheContentFolderOrOverrides) {
    WriteContent("config/routes.json", R"([1, 2])");
    WriteContent("config/routes.txt", "text form");
    WriteContent("texts/credits.txt", "credits");

    EXPECT_EQ(Resources::LoadText("config/routes"), "[1, 2]");  // .json first
    EXPECT_EQ(Resources::LoadText("texts/credits"), "credits");
    // A missing resource gives nullopt, which callers can tell apart from a file that exists but
    // has no text.
    EXPECT_EQ(Resources::LoadText("texts/none"), std::nullopt);
    // The override lies over the file without changing it, so clearing the overrides brings the
    // file's text back.
    Resources::SetText("texts/credits", "override");
    EXPECT_EQ(Resources::LoadText("texts/credits"), "override");
    Resources::ClearOverrides();
    EXPECT_EQ(Resources::LoadText("texts/credits"), "credits");

    LogCapture capture;
    EXPECT_EQ(Resources::LoadText("../outside"), std::nullopt);
    EXPECT_EQ(Resources::LoadText(""), std::nullopt);
    EXPECT_TRUE(capture.Contains("plain relative path"));
}

}  // namespace
