/*
 * Draws a two-colour blend by building a quad once, on the first update, and giving its corners
 * new colours at every update. The mesh is shared with the node's renderer, and destruction takes
 * it off again.
 */
#include "foundation/behaviours/gradient.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

ENGINE_ENUM(KavoUtils::GradientOrientation, {{"Horizontal", KavoUtils::GradientOrientation::Horizontal},
                                             {"Vertical", KavoUtils::GradientOrientation::Vertical}});

namespace KavoUtils {

ENGINE_REGISTER(Gradient, "KavoUtils.Gradient");

void Gradient::Describe(Engine::Schema<Gradient>& schema) {
    schema.Field("Orientation", &Gradient::Orientation);
    schema.Field("From", &Gradient::From);
    schema.Field("To", &Gradient::To);
}

void Gradient::Build() {
    m_Mesh = std::make_shared<Engine::Mesh>();
    m_Mesh->SetName("Gradient");
    // Top left, top right, bottom right, bottom left.
    m_Mesh->SetVertices({{-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, -0.5f, 0.0f}});
    m_Mesh->SetIndices({0, 1, 2, 0, 2, 3});
    m_Mesh->RecalculateBounds();
    // Looked up only during the build, so the renderer must be on the node by the first update.
    if (auto* holder = GetComponent<Engine::MeshRenderer>())
        holder->SetMesh(m_Mesh);
}

void Gradient::OnUpdate() {
    if (!m_Mesh)
        Build();
    Engine::Color32 from = Engine::Color32::From(From), to = Engine::Color32::From(To);
    // Colours follow the corner order of Build: vertical puts From on the two top corners,
    // horizontal on the two left ones.
    if (Orientation == GradientOrientation::Vertical)
        m_Mesh->SetColors({from, from, to, to});
    else
        m_Mesh->SetColors({from, to, to, from});
}

void Gradient::OnDestroy() {
    // A renderer that has since been given another mesh keeps it.
    if (auto* holder = GetComponent<Engine::MeshRenderer>(); holder && holder->GetMesh() == m_Mesh)
        holder->SetMesh(nullptr);
    m_Mesh.reset();
}

}  // namespace KavoUtils
