/*
 * Runs a table of states: Update adds to the time in the current state, then tries the transitions
 * until one fires. Setters only store parameter values; these take effect when a later Update
 * tests them through canFire and holds. The current state is an index into states_, with kNone
 * while there is nothing to point at, so code that uses it checks the range first or relies on
 * Update having done so.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
const char* kindText(int kind) {
    static const char* names[] = {"a float", "a bool", "a trigger"};
    return names[kind];
}
// The name getters return references, so the empty answer needs an object that outlives the call.
const std::string kEmpty;
}  // namespace

void Animator::addState(std::string name, std::string clip) {
    states_.push_back(AnimatorState{std::move(name), std::move(clip)});
}

void Animator::addTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

// Creates the parameter with this kind on first use; try_emplace leaves an existing one as it is.
// The null result on a kind mismatch is what makes the setters skip their write.
Animator::Parameter* Animator::parameterFor(const std::string& name, Kind kind) {
    auto [it, made] = parameters_.try_emplace(name, Parameter{kind, 0.0f, false});
    if (!made && it->second.kind != kind) {
        log().error("Animator on '" + gameObject().name() + "': parameter '" + name + "' is " +
                    kindText(static_cast<int>(it->second.kind)) + ", not " + kindText(static_cast<int>(kind)));
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::parameter(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = parameterFor(name, Kind::Float)) p->number = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = parameter(name);
    return p && p->kind == Kind::Float ? p->number : 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = parameterFor(name, Kind::Bool)) p->flag = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = parameter(name);
    return p && p->kind == Kind::Bool && p->flag;
}
void Animator::SetTrigger(const std::string& name) {
    if (auto* p = parameterFor(name, Kind::Trigger)) p->flag = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = parameterFor(name, Kind::Trigger)) p->flag = false;
}
bool Animator::isTriggerSet(std::string_view name) const {
    const Parameter* p = parameter(name);
    return p && p->kind == Kind::Trigger && p->flag;
}

const std::string& Animator::currentState() const {
    return current_ < states_.size() ? states_[current_].name : kEmpty;
}
const std::string& Animator::currentClip() const { return current_ < states_.size() ? states_[current_].clip : kEmpty; }

std::size_t Animator::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return i;
    }
    return kNone;
}

// Picks the first state before looking up the named default, so every early return leaves a usable
// state, or kNone for an empty table. An unknown default name is cleared, which keeps the error
// from being logged again on the next enable.
void Animator::enterDefault() {
    stateTime_ = 0.0f;
    current_ = states_.empty() ? kNone : 0;
    if (defaultState_.empty() || states_.empty()) return;
    const std::size_t i = stateIndex(defaultState_);
    if (i == kNone) {
        log().error("Animator on '" + gameObject().name() + "': default state '" + defaultState_ +
                    "' is not in its table; using '" + states_[0].name + "'");
        defaultState_.clear();
        return;
    }
    current_ = i;
}

void Animator::reportBrokenTransitions() {
    for (const auto& t : transitions_) {
        const bool fromKnown = t.fromAnyState() || stateIndex(t.from) != kNone;
        if (fromKnown && stateIndex(t.to) != kNone) continue;
        log().error("Animator on '" + gameObject().name() + "': transition '" + t.from + "' -> '" + t.to +
                    "' names a state that is not in its table");
    }
}

void Animator::Awake() { enterDefault(); }

void Animator::OnEnable() {
    enterDefault();
    reportBrokenTransitions();
}

// All kinds are compared as one number: a set bool or trigger is 1, an unset or unknown parameter
// 0. A "less than 0.1" test on a parameter never set therefore holds.
bool Animator::holds(const AnimatorCondition& c) const {
    const Parameter* p = parameter(c.parameter);
    const float number = !p ? 0.0f : p->kind == Kind::Float ? p->number : (p->flag ? 1.0f : 0.0f);
    switch (c.mode) {
        case AnimatorCondition::Mode::If: return number != 0.0f;
        case AnimatorCondition::Mode::IfNot: return number == 0.0f;
        case AnimatorCondition::Mode::Greater: return number > c.threshold;
        case AnimatorCondition::Mode::Less: return number < c.threshold;
    }
    return false;
}

// With no conditions, reaching exitTime alone is enough.
bool Animator::canFire(const AnimatorTransition& t) const {
    if (stateTime_ < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        if (!holds(c)) return false;
    }
    return true;
}

bool Animator::tryFire(const AnimatorTransition& t, bool anyState) {
    if (t.fromAnyState() != anyState) return false;
    if (!anyState && states_[current_].name != t.from) return false;
    const std::size_t target = stateIndex(t.to);
    // An any-state transition whose conditions stay true would otherwise re-enter its own target
    // each frame and keep resetting the state time. A transition that names its source state may
    // lead back to it, and then restarts that time.
    if (target == kNone || (anyState && target == current_) || !canFire(t)) return false;
    // Triggers are cleared only once the whole transition is certain to fire; if another condition
    // fails, the trigger stays set for later frames.
    for (const auto& c : t.conditions) {
        auto it = parameters_.find(c.parameter);
        if (it != parameters_.end() && it->second.kind == Kind::Trigger) it->second.flag = false;
    }
    current_ = target;
    stateTime_ = 0.0f;
    return true;
}

void Animator::Update() {
    // Covers states added after the animator woke with an empty table. It also guards tryFire,
    // which indexes states_ with current_ unchecked.
    if (current_ >= states_.size()) {
        if (states_.empty()) return;
        enterDefault();
    }
    // At speed 2, a frame of 0.25 s adds 0.5, so an exitTime of 1 is reached in two frames.
    stateTime_ += time().deltaTime() * speed;
    for (bool anyState : {true, false}) {
        for (const auto& t : transitions_) {
            if (tryFire(t, anyState)) return;
        }
    }
}

}  // namespace eng
