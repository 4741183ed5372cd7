#pragma once
// Registers the animation component kinds with the component registry:
//   "Animation"  fields clips, clip (default clip name), playAutomatically, animateOffscreen;
//                operations Play(name), PlayQueued(name), Stop()
//   "Animator"   fields states, transitions, defaultState, speed;
//                operations SetTrigger(name), ResetTrigger(name)
// Call once at program start, before scene content is loaded (calling again is harmless).
namespace eng {

void registerAnimationKinds();

}  // namespace eng
