#pragma once
// A state-machine animator: named parameters drive transitions between states of a table.
//
// Parameters are floats, bools or triggers, typed by their first use (setting one as another
// type is reported in the log and ignored). A parameter never set reads 0 / false. A trigger
// stays set until a transition that tests it fires (which consumes it) or ResetTrigger.
//
// Every Update while enabled (game time): the time in the current state grows by
// deltaTime × speed; then the first transition whose conditions all hold fires — any-state
// transitions first (they never fire into the state already current), then those leaving
// the current state, in table order. At most one transition fires per frame.
// On waking and on each enable the animator (re)enters its default state (`defaultState`, else the first
// state); parameters keep their values, and transitions naming a state that is not in the
// table are reported in the log (they never fire). Headless the animator is plain state; the front
// end reads `currentClip` to pose the model.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorTable.h"
#include "engine/core/Component.h"

namespace eng {

class Animator : public Component {
public:
    float speed = 1.0f;

    void addState(std::string name, std::string clip = {});
    void addTransition(AnimatorTransition transition);
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }

    void SetFloat(const std::string& name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool isTriggerSet(std::string_view name) const;

    // "" until the table has a state.
    const std::string& currentState() const;
    const std::string& currentClip() const;
    float stateTime() const { return stateTime_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    friend void registerAnimationKinds();
    enum class Kind { Float, Bool, Trigger };
    struct Parameter {
        Kind kind = Kind::Float;
        float number = 0.0f;
        bool flag = false;
    };

    Parameter* parameterFor(const std::string& name, Kind kind);
    const Parameter* parameter(std::string_view name) const;
    bool holds(const AnimatorCondition& condition) const;
    bool canFire(const AnimatorTransition& t) const;
    std::size_t stateIndex(std::string_view name) const;
    void enterDefault();
    void reportBrokenTransitions();
    bool tryFire(const AnimatorTransition& t, bool anyState);

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::size_t current_ = kNone;
    float stateTime_ = 0.0f;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};

}  // namespace eng
