/*
 * Turns lifecycle callbacks into text entries in a vector supplied from outside, so that a test
 * can compare the order of callbacks across several objects as one list.
 */
#pragma once
// A component that writes every callback it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public eng::Component {
public:
    // Not owned: the vector must outlive the component, because OnDestroy writes to it too. While
    // null, note() drops its entry.
    Journal* journal = nullptr;
    std::string label;

    Recorder() = default;
    Recorder(Journal& j, std::string l) : journal(&j), label(std::move(l)) {}

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnGUI() override { note("OnGUI"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

    void note(const std::string& what) {
        // A recorder labelled "a" appends "a:Awake" when it wakes.
        if (journal) journal->push_back(label + ":" + what);
    }
};

}  // namespace testing_support
