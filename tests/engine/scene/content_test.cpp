/*
 * Spawns objects from short YAML texts and checks what arrives in their components. Lid and Chest
 * declare fields and handlers once in Describe(), and the tests reach those declarations from
 * YAML, from JSON and by calling handlers by name. Templates, error messages and clones build on
 * the same two components. The fixture registers the types first, since content refers to them by
 * name.
 */
#include "engine/core/json.h"
#include "engine/scene/resources.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

// The gap before Gold tells the written number 5 from a mere position in the list.
enum class Metal { Iron, Gold = 5 };

class Lid : public Component {
 public:
  static void Describe(Type<Lid>& type) {
    // The two marks on hinges allow short forms: "hinges: 2" directly on an object gives it a Lid,
    // and "Lid: 3" sets the field without naming it.
    type.Field("hinges", &Lid::hinges, Shorthand{}, Primary{}).Field("squeaks", &Lid::squeaks);
  }

  int hinges = 1;
  bool squeaks = false;
};

class Chest : public Component {
 public:
  // Add is registered once for each argument type, with text first, so the right one has to be
  // found by fit and not by order.
  static void Describe(Type<Chest>& type) {
    type.Field("keysNeeded", &Chest::keysNeeded)
        .Field("metal", &Chest::metal)
        .Field("lids", &Chest::lids)
        .Field("onOpen", &Chest::onOpen)
        .Handler("Add", Overload<const std::string&>(&Chest::Add))
        .Handler("Add", Overload<float>(&Chest::Add))
        .Handler("Add", Overload<int>(&Chest::Add))
        .Handler("Add", Overload<bool>(&Chest::Add))
        .Handler("Take", &Chest::Take);
  }

  void Add(const std::string& text) { heard.push_back("text " + text); }
  void Add(float number) { heard.push_back(Format("float {0}", number)); }
  void Add(int number) { heard.push_back(Format("int {0}", number)); }
  void Add(bool truth) { heard.push_back(ToText(truth)); }
  // Notes the lid's object by name, which shows which one a reference led to.
  void Take(Handle<Lid> lid) { heard.push_back(lid->Owner().name); }

  int keysNeeded = 1;
  Metal metal = Metal::Iron;
  std::vector<Handle<Lid>> lids;
  Signal<int> onOpen;
  std::vector<std::string> heard;
};

// Declares nothing itself, so its fields and handlers have to come from Chest.
class Coffer : public Chest {};

class ContentTest : public RuntimeTest {
 protected:
  ContentTest() { The<TypeRegistry>().Add<Lid, Chest, Coffer>(); }
};

TEST_F(ContentTest, OneDeclarationServesYamlJsonAndCallsByName) {
  Chest& chest = Spawn("{Coffer: {keysNeeded: 3, metal: gold, lids: Top}, children: {Top: {hinges: 2}}}").Get<Coffer>();
  EXPECT_EQ(chest.lids.at(0)->hinges, 2);
  EXPECT_THAT(ToJson(chest), HasSubstr(R"("enabled":true,"keysNeeded":3,"metal":5)"));

  // Lenient reading matches KeysNeeded despite its capital and passes over the unknown "new".
  NodeReader(NodeReader::Manner::Lenient).ReadFields(ParseJson(R"({"KeysNeeded": 4, "new": 1})"), Reflect(chest));
  EXPECT_EQ(chest.keysNeeded, 4);

  for (const Value& argument : {Value(2), Value(2.5f), Value(true), Value("two")})
    CallHandler(chest, "Add", {argument});
  CallHandler(chest, "Take", {Handle<Component>(chest.lids[0])});
  EXPECT_THAT(chest.heard, ElementsAre("int 2", "float 2.5", "True", "text two", "Top"));
  // A handle to any component is accepted only if it really points to a Lid, and a Chest does not.
  EXPECT_THROW(CallHandler(chest, "Take", {Handle<Component>(chest)}), Error);
}

TEST_F(ContentTest, WiredCallsChooseTheOverloadThatFitsWhatIsWritten) {
  Chest& chest = Spawn(R"yaml(
Chest:
  onOpen: [Add, Add(1), Add(1.5), Add(false), "Add('1')", root.Add(one), Take(Top), Top.SetActive(false)]
children: {Top: {Lid: }}
)yaml")
                     .Get<Chest>();
  // Add without brackets receives the raised 7; the others use their own arguments. Quotes make
  // '1' text, and the calls run in the order written.
  chest.onOpen.Raise(7);
  EXPECT_THAT(chest.heard, ElementsAre("int 7", "int 1", "float 1.5", "False", "text 1", "text one", "Top"));
  EXPECT_FALSE(chest.Owner().Child(0).IsActive());
}

// Plain takes the defaults, so its spare is null and the "if" leaves Spare out. Fancy sets two
// parameters, reaches the field metal, which is no parameter, passes count on to the nested lid
// template, and removes Label with a null.
TEST_F(ContentTest, TemplatesTakeParametersAndOverrides) {
  SetContent("templates/lid", "{params: {count: 1}, Lid: $count}");
  SetContent("templates/chest", R"(
params: {keys: 1, spare: ~}
tag: chest-${keys}
Chest: {keysNeeded: $keys, lids: Top}
children:
  Top: {use: lid, at: [0, 9]}
  Spare: {if: $spare, hinges: $spare}
  Label:
)");
  SceneObject& room = Spawn(R"(
children:
  Plain: {use: chest}
  Fancy: {use: chest, keys: 2, spare: 4, metal: gold, children: {Top: {count: 3, squeaks: true}, Label: ~}}
)");
  SceneObject& plain = room.Child(0);
  SceneObject& fancy = room.Child(1);
  EXPECT_EQ(plain.tag, "chest-1");
  EXPECT_EQ(plain.FindChild("Spare"), nullptr);
  EXPECT_NE(plain.FindChild("Label"), nullptr);

  EXPECT_EQ(fancy.Get<Chest>().keysNeeded, 2);
  EXPECT_EQ(fancy.Get<Chest>().metal, Metal::Gold);
  EXPECT_EQ(fancy.FindChild("Spare")->Get<Lid>().hinges, 4);
  EXPECT_EQ(fancy.FindChild("Label"), nullptr);
  // Both chests have a child named Top, and each must find its own. The height 9 comes from the
  // chest template and survives the overrides.
  const Lid& top = *fancy.Get<Chest>().lids.at(0);
  EXPECT_EQ(top.Owner().Parent(), &fancy);
  EXPECT_EQ(std::tuple(top.hinges, top.squeaks, top.Owner().position.y), std::tuple(3, true, 9.0f));
}

TEST_F(ContentTest, MistakesNameFileLineAndWhatWasExpected) {
  // The template has to exist, so that the case fails for using itself and not for an unknown
  // name.
  SetContent("templates/loop", "use: loop");
  const std::pair<std::string, std::string> cases[] = {
      {"size: 1\nChset: {}",
       "test.yaml:2: expected a component, a parameter or a field of this object, found \"Chset\""},
      {"Lid:\n  hinge: 2", "test.yaml:2: Lid has no field \"hinge\"; expected one of enabled, hinges, squeaks"},
      {"hinges: many", "test.yaml:1: expected a whole number, found \"many\""},
      {"Chest: {metal: tin}", "expected one of Iron, Gold"},
      {"Chest: {lids: Top}", "expected an object named \"Top\""},
      {"Chest: {lids: self}", "expected \"self\" to have a Lid"},
      {"Chest: {onOpen: Open}", "to have a handler Open"},
      {"Chest: {onOpen: Take(3)}", "that takes these arguments"},
      {"{Chest: {lids: X}, children: {A: {children: {X: }}, B: {children: {X: }}}}", "several objects"},
      {"use: nothing", "expected the name of a template"},
      {"use: loop", "a template uses itself"},
      {"tag: $colour", "expected $colour to be a parameter"},
      {"at: 1\nat: 2", "test.yaml:2: \"at\" is given twice"},
      {"at: [1,\n", "test.yaml:"},
  };
  for (const auto& [yaml, message] : cases) EXPECT_THAT(ErrorFrom([&] { Spawn(yaml); }), HasSubstr(message));
  // None of the failed spawns may leave a half-built object behind.
  EXPECT_THAT(The<World>().Roots(), IsEmpty());
}

TEST_F(ContentTest, ACloneRefersToItsOwnPartsAndSharesTheRest) {
  SceneObject& room = Spawn(R"(
children:
  Outside: {Lid: }
  Box: {Chest: {keysNeeded: 3, lids: [Top, Outside], onOpen: Take(Top)}, children: {Top: {Lid: }}}
)");
  // The copy goes inside the object it is copied from; its single child shows that it did not copy
  // itself along.
  SceneObject& copy = The<World>().Clone(room.Child(1), &room.Child(1));
  // Renamed after cloning, so the name that Take() notes tells the copy's Top from the original.
  copy.Child(0).name = "Copied";
  Chest& chest = copy.Get<Chest>();
  chest.onOpen.Raise(0);
  EXPECT_EQ(copy.ChildCount(), 1);
  EXPECT_EQ(chest.keysNeeded, 3);
  // Top lies inside the cloned box and is replaced by its copy, while Outside is not part of it
  // and stays shared.
  EXPECT_THAT(chest.lids, ElementsAre(copy.Child(0).Find<Lid>(), room.Child(0).Find<Lid>()));
  EXPECT_THAT(chest.heard, ElementsAre("Copied"));
}

}  // namespace
}  // namespace quorbit
