#pragma once
// On dead-body objects: each time it becomes active, one of `deathClips` (uniformly at random)
// is set on `audioSource` and played. No clips, or no source: silence.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DeadEnemy : public eng::Component {
public:
    std::vector<eng::AudioClip> deathClips;
    eng::Ref<eng::AudioSource> audioSource;

    void OnEnable() override;
};
