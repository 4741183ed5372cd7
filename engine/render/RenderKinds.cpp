/*
 * Binds text names to the members of the drawing components in the global component registry,
 * which is how a state dump reads their fields by name. The registered values are the raw ones as
 * content set them, before getters such as burstCount() or drawPass() correct them.
 */
#include "engine/render/RenderKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/RenderComponents.h"

namespace eng {
namespace {

// Adds the fields that MeshRenderer declares to the builder of T. For SkinnedMeshRenderer,
// &T::mesh still has the type of a MeshRenderer member, and template deduction does not convert a
// base member pointer to a derived one, so each value type is spelled out.
template <class T>
void meshFields(KindBuilder<T> kind) {
    kind.template field<std::string>("mesh", &T::mesh)
        .template field<std::string>("material", &T::material)
        .template field<glm::vec4>("color", &T::color)
        .template field<glm::vec3>("size", &T::size)
        .template field<glm::vec3>("center", &T::center);
}

}  // namespace

void registerRenderKinds() {
    ComponentRegistry& registry = ComponentRegistry::global();
    // The shape is bound as its text, not its enum; kind() looks the text up on each call, so a
    // changed value counts at once.
    registry.add<PrimitiveShape>("PrimitiveShape")
        .field("shape", &PrimitiveShape::shape)
        .field("size", &PrimitiveShape::size)
        .field("center", &PrimitiveShape::center)
        .field("color", &PrimitiveShape::color);
    registry.add<Material>("Material")
        .field("name", &Material::name)
        .field("color", &Material::color)
        .field("unlit", &Material::unlit)
        .field("pass", &Material::pass);
    meshFields(registry.add<MeshRenderer>("MeshRenderer"));
    // meshFields returns nothing to chain on, so pose has to be added before the builder is handed
    // over.
    meshFields(registry.add<SkinnedMeshRenderer>("SkinnedMeshRenderer").field("pose", &SkinnedMeshRenderer::pose));
    registry.add<TerrainRenderer>("TerrainRenderer")
        .field("grass", &TerrainRenderer::grass)
        .field("highGrass", &TerrainRenderer::highGrass)
        .field("dirt", &TerrainRenderer::dirt)
        .field("rock", &TerrainRenderer::rock)
        .field("sand", &TerrainRenderer::sand)
        .field("sandHeight", &TerrainRenderer::sandHeight)
        .field("highland", &TerrainRenderer::highland)
        .field("dirtSlope", &TerrainRenderer::dirtSlope)
        .field("rockSlope", &TerrainRenderer::rockSlope);
    // renderCamera is a reference to a component, where the other fields registered here are plain
    // values.
    registry.add<WaterRenderer>("WaterRenderer")
        .field("renderCamera", &WaterRenderer::renderCamera)
        .field("color", &WaterRenderer::color)
        .field("shore", &WaterRenderer::shore)
        .field("size", &WaterRenderer::size);
    // A count of 300 reads back as 300 through this field, though burstCount() gives 256.
    registry.add<ParticleEmitter>("ParticleEmitter")
        .field("material", &ParticleEmitter::material)
        .field("color", &ParticleEmitter::color)
        .field("count", &ParticleEmitter::count)
        .field("speed", &ParticleEmitter::speed)
        .field("spread", &ParticleEmitter::spread)
        .field("lifetime", &ParticleEmitter::lifetime)
        .field("size", &ParticleEmitter::size)
        .field("gravity", &ParticleEmitter::gravity);
    registry.add<LineRenderer>("LineRenderer")
        .field("from", &LineRenderer::from)
        .field("to", &LineRenderer::to)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color);
    registry.add<Light>("Light")
        .field("direction", &Light::direction)
        .field("color", &Light::color)
        .field("ambient", &Light::ambient);
    registry.add<Sky>("Sky").field("zenith", &Sky::zenith).field("horizon", &Sky::horizon).field("sun", &Sky::sun);
}

}  // namespace eng
