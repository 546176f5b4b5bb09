/*
 * Ties each widget class to the string that names it, through a plain run of calls to
 * BehaviourRegistry that keeps no state here.
 */
#include "engine/ui/UiKit.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Spring.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRoot.h"

namespace engine {

void RegisterUiWidgetBehaviours() {
    BehaviourRegistry::Register<UiRoot>("UiRoot");
    // Apart from ParticleSystem, which supplies its own kTypeName, the names are literals.
    // Renaming a class therefore leaves its registered name as it was, while editing a literal
    // changes the name that levels and templates have to use.
    BehaviourRegistry::Register<ParticleSystem>(ParticleSystem::kTypeName);
    BehaviourRegistry::Register<Panel>("Panel");
    BehaviourRegistry::Register<Widget>("Widget");
    BehaviourRegistry::Register<Label>("Label");
    BehaviourRegistry::Register<Sprite>("Sprite");
    BehaviourRegistry::Register<TextureWidget>("TextureWidget");
    BehaviourRegistry::Register<ProgressBar>("ProgressBar");
    BehaviourRegistry::Register<Toggle>("Toggle");
    BehaviourRegistry::Register<TextInput>("TextInput");
    BehaviourRegistry::Register<ButtonEvents>("ButtonEvents");
    BehaviourRegistry::Register<Grid>("Grid");
    BehaviourRegistry::Register<ScrollView>("ScrollView");
    BehaviourRegistry::Register<DragScrollView>("DragScrollView");
    BehaviourRegistry::Register<ScrollBar>("ScrollBar");
    BehaviourRegistry::Register<SpringPosition>("SpringPosition");
}

}  // namespace engine
