/*
 * Says each gap once by searching a list of the keys already said; `where` runs only for a new gap
 * when no label is set.
 */
#include "engine/core/SkippedRefs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

bool SkippedRefs::say(const Component& self, std::string_view what, std::string_view key) {
    // Without a key, a `what` whose text varies counts as a new gap.
    if (key.empty()) key = what;
    if (std::find(said_.begin(), said_.end(), key) != said_.end()) return false;
    said_.emplace_back(key);
    self.log().error((label_.empty() ? where(self) : label_) + ": " + std::string(what));
    return true;
}

std::string SkippedRefs::where(const Component& self) {
    return self.kindName() + " on '" + objectPath(self.gameObject()) + "'";
}

}  // namespace eng
