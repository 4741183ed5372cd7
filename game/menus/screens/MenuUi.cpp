/*
 * Does the null and range checks for the menu screens. A caller passes the component it acts for,
 * the reference or list and the field's name; whatever is missing ends in skipped, which logs one
 * error through that component. After that the lookups return nullptr and the other helpers do
 * nothing, so the caller simply goes on.
 */
#include "game/menus/screens/MenuUi.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SkippedRefs.h"
#include "engine/core/Transform.h"

std::string MenuUi::where(const eng::Component& owner) {
    return owner.kindName() + " on '" + eng::objectPath(owner.gameObject()) + "'";
}

void MenuUi::skipped(const eng::Component& owner, std::string_view what) {
    // The view is copied into a string first because a string_view cannot be joined to a literal
    // with +.
    owner.log().error(eng::SkippedRefs::line(owner, std::string(what) + "; skipped"));
}

void MenuUi::show(const eng::Component& owner, const eng::Ref<eng::GameObject>& object, bool shown,
                  std::string_view field) {
    if (eng::GameObject* o = object.get()) {
        o->setActive(shown);
    } else {
        skipped(owner, std::string(field) + " is missing");
    }
}

void MenuUi::setText(const eng::Component& owner, const eng::Ref<eng::Text>& text, std::string value,
                     std::string_view field) {
    if (eng::Text* t = text.get()) {
        t->text = std::move(value);
    } else {
        skipped(owner, std::string(field) + " is missing");
    }
}

eng::GameObject* MenuUi::entry(const eng::Component& owner, const std::vector<eng::Ref<eng::GameObject>>& list,
                               int index, std::string_view field) {
    // Built before the checks because both error messages below use it.
    const std::string name = std::string(field) + "[" + std::to_string(index) + "]";
    // With 3 entries, indexes 0 to 2 pass, while 3 and -1 are logged. Testing for negatives first
    // keeps them out of the unsigned cast.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        skipped(owner, name + " lies outside its " + std::to_string(list.size()) + " entries");
        return nullptr;
    }
    eng::GameObject* o = list[static_cast<std::size_t>(index)].get();
    if (!o) skipped(owner, name + " is missing");
    return o;
}

void MenuUi::showEntry(const eng::Component& owner, const std::vector<eng::Ref<eng::GameObject>>& list, int index,
                       bool shown, std::string_view field) {
    // Silent on nullptr, since entry has already logged the reason.
    if (eng::GameObject* o = entry(owner, list, index, field)) o->setActive(shown);
}

eng::GameObject* MenuUi::child(const eng::Component& owner, eng::GameObject& object, int index) {
    const auto& children = object.transform().children();
    if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
        skipped(owner, "'" + object.name() + "' has no child " + std::to_string(index));
        return nullptr;
    }
    return &children[static_cast<std::size_t>(index)]->gameObject();
}

namespace {
eng::AudioSource* namedSource(const eng::Component& owner, std::string_view name) {
    // Looked up by name on each call, so no pointer is kept that a scene change could leave
    // dangling.
    eng::GameObject* object = owner.engine().find(name);
    // A missing object and an object without an audio source both give nullptr, so one message
    // covers both cases.
    eng::AudioSource* source = object ? object->getComponent<eng::AudioSource>() : nullptr;
    if (!source) MenuUi::skipped(owner, "no audio source on an object named '" + std::string(name) + "'");
    return source;
}
}  // namespace

void MenuUi::click(const eng::Component& owner) { playSound(owner, "ButtonClickSound"); }

void MenuUi::playSound(const eng::Component& owner, std::string_view name) {
    if (eng::AudioSource* source = namedSource(owner, name)) source->Play();
}

void MenuUi::stopSound(const eng::Component& owner, std::string_view name) {
    if (eng::AudioSource* source = namedSource(owner, name)) source->Stop();
}
