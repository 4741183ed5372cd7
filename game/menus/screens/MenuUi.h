#pragma once
// Small steps every menu screen takes on the objects its content hands it. A missing object,
// text or array entry is skipped with one error line naming the component, its object and the
// field ("MainMenuScript_GZ1 on 'Canvas/Menu': MainMenuPanel is missing; skipped", the form of
// eng::SkippedRefs). A menu meets its gaps on taps, not every frame: each meeting is said.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

struct MenuUi {
    // "Kind on 'path'", for log lines.
    static std::string where(const eng::Component& owner);
    static void skipped(const eng::Component& owner, std::string_view what);

    static void show(const eng::Component& owner, const eng::Ref<eng::GameObject>& object, bool shown,
                     std::string_view field);
    // Shows or hides the object a component sits on (a button's, a text's).
    template <class T>
    static void showObjectOf(const eng::Component& owner, const eng::Ref<T>& component, bool shown,
                             std::string_view field) {
        if (T* c = component.get()) {
            c->gameObject().setActive(shown);
        } else {
            skipped(owner, std::string(field) + " is missing");
        }
    }
    static void setText(const eng::Component& owner, const eng::Ref<eng::Text>& text, std::string value,
                        std::string_view field);
    // Entry `index` of `list`; nullptr (logged) when the index lies outside or the entry is gone.
    static eng::GameObject* entry(const eng::Component& owner, const std::vector<eng::Ref<eng::GameObject>>& list,
                                  int index, std::string_view field);
    static void showEntry(const eng::Component& owner, const std::vector<eng::Ref<eng::GameObject>>& list, int index,
                          bool shown, std::string_view field);
    // Child `index` of `object` (in sibling order); nullptr (logged) when there is none.
    static eng::GameObject* child(const eng::Component& owner, eng::GameObject& object, int index);

    // Plays the audio source of the object named "ButtonClickSound" once.
    static void click(const eng::Component& owner);
    // Plays or stops the audio source of the object named `name`.
    static void playSound(const eng::Component& owner, std::string_view name);
    static void stopSound(const eng::Component& owner, std::string_view name);
};
