#include "engine/render/RenderKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/PrimitiveShape.h"

namespace eng {

void registerRenderKinds() {
    ComponentRegistry::global()
        .add<PrimitiveShape>("PrimitiveShape")
        .field("shape", &PrimitiveShape::shape)
        .field("size", &PrimitiveShape::size)
        .field("center", &PrimitiveShape::center)
        .field("color", &PrimitiveShape::color);
}

}  // namespace eng
