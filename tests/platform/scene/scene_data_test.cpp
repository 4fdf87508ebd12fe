/*
 * Takes scene data through loading, cloning, asynchronous loading and calls by name, with one
 * sample component that describes its members to a Schema. SCENE supplies the same small tree to
 * most cases: they load it through the World, reach the samples by node path and read their fields
 * and Journal. The World is shared, and its scenes are found by path or name, so the cases load
 * under paths of their own. Counts of errors and listed scenes are taken before the act and
 * compared afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/data.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"

using namespace Engine;

namespace Testing {

enum class Mood { Happy = 0, Sad = 1 };

/// A component with one field of each kind that scenes use.
class Sample final : public Component {
public:
    // The strings given here are the names by which scene data and TypeInfo::Call reach the
    // members. Members left out, such as Journal and Bumps, cannot be set from data and are not
    // carried over to a clone.
    static void Describe(Schema<Sample>& schema) {
        schema.Field("Speed", &Sample::Speed);
        schema.Field("Mood", &Sample::Feeling);
        schema.Field("Tint", &Sample::Tint);
        schema.Field("Target", &Sample::Target);
        schema.Field("Peers", &Sample::Peers);
        schema.Field("OnTap", &Sample::OnTap);
        schema.Operation("Bump", &Sample::Bump);
        schema.Operation("Add", &Sample::Add);
        schema.Operation("IsFast", &Sample::IsFast);
        schema.Operation("Faster", &Sample::Faster);
        schema.StaticOperation("Latest", &Sample::Latest);
        // A property answers to two names: "OnDone" reads the callback and "SetOnDone" replaces
        // it.
        schema.Property("OnDone", &Sample::OnDone);
    }
    // The 2.5 differs from the member's initial 0 on purpose of telling apart a component loaded
    // from data, which is reset first, from one added in code, which is not.
    void Reset() override {
        Speed = 2.5f;
        Journal += "reset ";
    }
    void OnLoaded() override { Journal += "loaded "; }
    void OnWake() override { Journal += "wake "; }
    void Bump() { ++Bumps; }
    void Add(float amount) { Speed += amount; }
    bool IsFast() const { return Speed > 5; }
    float Faster(float amount) { return Speed += amount; }
    static Sample* Latest() { return s_Latest; }
    // A plain pointer set by hand; nothing clears it when the component dies, so it must be set
    // again before "Latest" is called.
    static inline Sample* s_Latest = nullptr;

    float Speed = 0;
    Mood Feeling = Mood::Happy;
    Color Tint{1.0f};
    Ref<Node> Target;
    std::vector<Ref<Sample>> Peers;
    SceneEvent OnTap;
    std::function<void()> OnDone;
    std::string Journal;
    int Bumps = 0;
};

}  // namespace Testing

ENGINE_ENUM(Testing::Mood, {{"Happy", Testing::Mood::Happy}, {"Sad", Testing::Mood::Sad}});
ENGINE_REGISTER(Testing::Sample, "Testing.Sample");

using Testing::Sample;

namespace {

// Bad text fails the running case but still gives back an empty Data, so the caller goes on
// without reading an empty optional.
Data Parse(const char* json) {
    std::string error;
    auto data = Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    return data ? *data : Data();
}

// A refers to B before B has been listed, so references can be resolved only once the nodes exist.
// A reference with a "type" means that component on the node, one without means the node itself. A
// leaves out "Speed", which shows that the default survives loading.
const char* SCENE = R"({"nodes": [{"name": "Root", "children": [
    {"name": "A", "position": [1, 2, 0], "components": [{"type": "Testing.Sample", "fields": {
        "Mood": "Sad", "Tint": "#FF000080", "Target": {"ref": "Root/B"},
        "Peers": [{"ref": "Root/B", "type": "Testing.Sample"}],
        "OnTap": {"Calls": [{"Target": {"ref": "Root/B", "type": "Testing.Sample"}, "Operation": "Add", "Argument": 4},
                            {"Target": {"ref": "Root/B"}, "Operation": "SetActive", "Argument": false}]}}}]},
    {"name": "B", "components": [{"type": "Testing.Sample"}]}]}]})";

}  // namespace

TEST(SceneData, FieldsLoadAfterDefaultsAndBeforeWake) {
    Scene& scene = World::Get().LoadScene("Assets/Test/One.scene", Parse(SCENE));
    Node& root = scene.Root(0);
    Sample* a = root.Find("A")->GetComponent<Sample>();
    Sample* b = root.Find("B")->GetComponent<Sample>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Journal, "reset loaded wake ");
    EXPECT_EQ(a->Speed, 2.5f);
    EXPECT_EQ(a->Feeling, Testing::Mood::Sad);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(a->Tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(a->Target.Get(), root.Find("B"));
    ASSERT_EQ(a->Peers.size(), 1u);
    EXPECT_EQ(a->Peers[0].Get(), b);
    EXPECT_EQ(root.Find("A")->Position(), Vector3(1, 2, 0));

    // Both calls run in their listed order: Add takes the speed of B from its default 2.5 to 6.5,
    // then SetActive with false switches the node of B off.
    a->OnTap.Invoke();
    EXPECT_EQ(b->Speed, 6.5f);
    EXPECT_FALSE(root.Find("B")->ActiveSelf());
}

TEST(SceneData, UnknownTypesFieldsAndEnumeratorsAreErrors) {
    int before = Log::ErrorCount();
    World::Get().LoadScene("Assets/Test/Bad.scene", Parse(R"({"nodes": [{"name": "R", "components": [
        {"type": "Testing.Nothing"},
        {"type": "Testing.Sample", "fields": {"Sped": 1, "Mood": "Grumpy", "Target": {"ref": "R/Missing"}}}]}]})"));
    // The four are the unknown type, the unknown field "Sped", the enumerator "Grumpy" and the
    // reference to a node that is not there.
    EXPECT_EQ(Log::ErrorCount(), before + 4);  // each problem reported, and loading goes on
}

TEST(SceneData, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Scene& scene = World::Get().LoadScene("Assets/Test/Two.scene", Parse(SCENE));
    Node& root = scene.Root(0);
    Node& outside = Node::Create("Outside");
    Sample* a = root.Find("A")->GetComponent<Sample>();
    Ref<Node> keep(&outside);
    // Replaces the reference to B by one that leads out of the tree, so that the clone has both
    // kinds to deal with: Target outside, Peers inside.
    a->Target = keep;

    Node& copy = Node::Clone(root);
    Sample* copiedA = copy.Find("A")->GetComponent<Sample>();
    Sample* copiedB = copy.Find("B")->GetComponent<Sample>();
    ASSERT_NE(copiedA, a);
    EXPECT_EQ(copiedA->Target.Get(), &outside);
    // Peers pointed at the B of the original; in the copy it must point at the copied B, or the
    // two trees would act on each other.
    EXPECT_EQ(copiedA->Peers[0].Get(), copiedB);
    EXPECT_EQ(copiedA->Feeling, Testing::Mood::Sad);
    EXPECT_TRUE(copiedA->Journal.empty() || copiedA->Journal == "wake ");  // stored fields only
    EXPECT_EQ(copy.Parent(), nullptr);
}

TEST(SceneData, AsyncLoadWakesBeforeDoneAndNeverInsideTheCall) {
    // Answers for a single path and returns false for others, which lets the load of
    // "Test/Nowhere" below end without a scene.
    struct Source : SceneSource {
        bool FindScene(std::string_view path, std::string& assetPath, std::shared_ptr<const Data>& data) override {
            if (path != "Test/Async")
                return false;
            assetPath = "Assets/Test/Async.scene";
            data = std::make_shared<Data>(Parse(SCENE));
            return true;
        }
    };
    World& world = World::Get();
    world.AddSceneSource(std::make_shared<Source>());
    auto load = world.LoadSceneAsync("Test/Async");
    // The call only queues the load: no scene is listed until a frame has run, so the caller can
    // still set up what it needs.
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(world.FindScene("Assets/Test/Async.scene"), nullptr);
    world.Frame(1.0f / 60);
    ASSERT_TRUE(load->IsDone());
    ASSERT_NE(load->GetScene(), nullptr);
    EXPECT_EQ(load->GetScene()->Name(), "Async");
    Sample* a = load->GetScene()->Root(0).Find("A")->GetComponent<Sample>();
    // By the time the load reports itself done, the components have their fields and have woken.
    EXPECT_EQ(a->Journal, "reset loaded wake ");

    auto missing = world.LoadSceneAsync("Test/Nowhere");
    world.Frame(1.0f / 60);
    // A failed load is done as well. Whoever waits on IsDone must look at the error or the scene
    // before using the result.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Error().empty());
    EXPECT_EQ(missing->GetScene(), nullptr);

    // Once emptied and loaded again, the first scene is dropped: its old handle reads as none, never as freed memory.
    Scene* first = load->GetScene();
    world.SetActiveScene(world.LoadScene("Assets/Test/Other.scene", Parse(SCENE)));
    world.EmptyScene(*first);
    world.Frame(1.0f / 60);
    world.LoadScene("Assets/Test/Async.scene", Parse(SCENE));
    EXPECT_EQ(load->GetScene(), nullptr);
}

// Going back and forth between two scenes, as a child does all day, keeps one listing for each.
TEST(SceneData, AnEmptiedSceneStaysListedUntilItsPathLoadsAgain) {
    World& world = World::Get();
    Scene& home = world.LoadScene("Assets/Test/Home.scene", Parse(SCENE));
    world.SetActiveScene(home);
    const size_t listed = world.Scenes().size();
    for (int visit = 0; visit < 5; ++visit) {
        SCOPED_TRACE(visit);
        Scene& park = world.LoadScene("Assets/Test/Park.scene", Parse(SCENE));
        world.SetActiveScene(park);
        // Looked up by name on each visit because loading Home again makes a new Scene and drops
        // the emptied one; a reference kept from before the loop would dangle.
        world.EmptyScene(*world.FindScene("Home"));
        world.Frame(1.0f / 60);
        // Emptied, still listed and found.
        ASSERT_NE(world.FindScene("Home"), nullptr);
        EXPECT_EQ(world.FindScene("Home")->RootCount(), 0u);
        // The emptied Home and the Park make one more than at the start. On later visits loading
        // Park replaces the Park emptied the visit before, so the number does not grow.
        EXPECT_EQ(world.Scenes().size(), listed + 1);

        Scene& again = world.LoadScene("Assets/Test/Home.scene", Parse(SCENE));
        world.SetActiveScene(again);
        EXPECT_EQ(world.FindScene("Home"), &again);
        world.EmptyScene(park);
        world.Frame(1.0f / 60);
        EXPECT_EQ(world.Scenes().size(), listed + 1);
    }
    // A scene that still has roots is never dropped, whatever loads after it.
    Scene& shown = *world.FindScene("Home");
    world.LoadScene("Assets/Test/Home.scene", Parse(SCENE));
    EXPECT_EQ(shown.RootCount(), 1u);
    // The shown Home, the second Home beside it and the emptied Park: two more than when Home
    // alone was counted.
    EXPECT_EQ(world.Scenes().size(), listed + 2);
}

// A caller that knows a type by its name alone reads results, calls the type itself and sets a callback.
TEST(SceneData, OperationsByNameGiveBackTheirResults) {
    Node& node = Node::Create("Root");
    Sample& sample = node.AddComponent<Sample>();
    Sample::s_Latest = &sample;
    const TypeInfo* type = TypeRegistry::Find("Testing.Sample");
    ASSERT_NE(type, nullptr);

    // A static operation needs no target, hence the null.
    std::optional<std::any> latest = type->Call("Latest", nullptr);
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The result is
    // held as Object*, not as Sample*, and any_cast matches the exact type.
    ASSERT_TRUE(latest && std::any_cast<Object*>(&*latest));
    Object* found = std::any_cast<Object*>(*latest);
    EXPECT_EQ(found, &sample);

    std::optional<std::any> fast = type->Call("IsFast", found);
    ASSERT_TRUE(fast && std::any_cast<bool>(&*fast));
    EXPECT_FALSE(std::any_cast<bool>(*fast));
    // The argument comes as itself or as data; the result is the method's own.
    EXPECT_EQ(std::any_cast<float>(*type->Call("Faster", found, 2.0f)), 2.0f);
    EXPECT_EQ(std::any_cast<float>(*type->Call("Faster", found, Data(4))), 6.0f);
    EXPECT_TRUE(std::any_cast<bool>(*type->Call("IsFast", found)));
    // There are two layers to read: the optional tells whether the type has the operation, the any
    // inside whether it gave a result. A void method fills the first and leaves the second empty.
    EXPECT_FALSE(type->Call("Bump", found)->has_value());  // nothing to give back
    EXPECT_EQ(sample.Bumps, 1);

    int done = 0;
    type->Call("SetOnDone", found, std::function<void()>([&done] { ++done; }));
    type->Call("SetOnDone", found, Data(true));  // data holds no callback and leaves it be
    // The getter hands back a callable that works by itself; calling it and then the member raises
    // the count to 2, which also shows that the Data call before left the callback in place.
    auto onDone = std::any_cast<std::function<void()>>(*type->Call("OnDone", found));
    onDone();
    sample.OnDone();
    EXPECT_EQ(done, 2);

    // An operation the type lacks is none; a target of another type gives nothing and changes nothing.
    EXPECT_FALSE(type->Call("Missing", found));
    // The operation exists, so the optional is filled; the Node is no Sample, so the method is not
    // run and the any stays empty.
    EXPECT_FALSE(type->Call("IsFast", &node)->has_value());
    EXPECT_FALSE(type->Call("IsFast", nullptr)->has_value());
}

TEST(SceneData, ACloneOfASwitchedOffTreeWakesWhenSwitchedOnWithItsInnerReferencesItsOwn) {
    Scene& scene = World::Get().LoadScene("Assets/Test/Three.scene", Parse(SCENE));
    Node& root = scene.Root(0);
    Node& outside = Node::Create("Outside");
    Sample* a = root.Find("A")->GetComponent<Sample>();
    a->Target = Ref<Node>(&outside);
    // The original has woken by now, but the copy made from it must not count as woken.
    root.SetActive(false);

    Node& copy = Node::Clone(root);
    EXPECT_FALSE(copy.ActiveSelf());
    Sample* copiedA = copy.Find("A")->GetComponent<Sample>();
    Sample* copiedB = copy.Find("B")->GetComponent<Sample>();
    EXPECT_EQ(copiedA->Peers[0].Get(), copiedB);
    EXPECT_EQ(copiedA->Target.Get(), &outside);
    EXPECT_EQ(copiedA->Journal.find("wake"), std::string::npos);  // asleep while switched off
    copy.SetActive(true);
    EXPECT_NE(copiedA->Journal.find("wake"), std::string::npos);
    // Switching the copy on leaves the original as it was.
    EXPECT_FALSE(root.ActiveSelf());
}
