/*
 * Joins a relative path to the content root; an empty SNIPER_CONTENT counts as unset.
 */
#include "app/ContentPath.h"

#include <cstdlib>

namespace app {

std::string contentPath(const std::string& relative) {
    const char* env = std::getenv("SNIPER_CONTENT");
    const std::string root = env && *env ? env : SNIPER_CONTENT_DIR;
    return root + "/" + relative;
}

}  // namespace app
