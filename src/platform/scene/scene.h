#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Node;

/// A loaded scene: the roots that belong to it and the path it was loaded from.
class Scene {
public:
    Scene(std::string path, int handle);

    /// The asset path, "Assets/.../Name.scene" style, as registered.
    const std::string& Path() const { return m_Path; }
    /// The file name without folder or extension.
    const std::string& Name() const { return m_Name; }
    int Handle() const { return m_Handle; }
    bool IsLoaded() const { return m_Loaded; }

    size_t RootCount() const { return m_Roots.size(); }
    Node& Root(size_t index) const { return *m_Roots[index]; }
    std::vector<Node*> Roots() const;

private:
    friend class World;
    friend class Node;
    friend class SceneLoader;

    std::string m_Path;
    std::string m_Name;
    int m_Handle;
    bool m_Loaded = false;
    std::vector<std::unique_ptr<Node>> m_Roots;
};

}  // namespace Engine
