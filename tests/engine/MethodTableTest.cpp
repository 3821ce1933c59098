/*
 * Exercises calls by method name: a component hands out a table that maps names to member
 * functions, and SendMessage or BroadcastMessage finds the row, unpacks the Arg and makes the
 * call. The small components below record what reached them in plain fields, which the tests read
 * back. Each table is a function static, built once per class and shared by its components.
 * Refusals show up as logged errors, and the error counts are running totals, so a failing call
 * added in the middle of a test shifts the numbers expected after it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineHarness.h"

using engine::Arg;
using engine::SceneObject;

namespace {

// Every method except Getter and Throws overwrites got with its own name and value, so an
// unchanged got shows that no such call went through.
class Target : public engine::Component {
 public:
  std::string got;
  void None() { got = "none"; }
  void Int(int v) { got = "int " + std::to_string(v); }
  void Bool(bool v) { got = v ? "bool true" : "bool false"; }
  // std::to_string prints six decimals, so 1.5 is recorded as "float 1.500000".
  void Float(float v) { got = "float " + std::to_string(v); }
  void Double(double v) { got = "double " + std::to_string(v); }
  void String(const std::string& v) { got = "string " + v; }
  void Pair(int a, int b) { got = "pair " + std::to_string(a) + "," + std::to_string(b); }
  void Triple(int a, int b, int c) { got = "triple " + std::to_string(a + b + c); }
  void FPair(float a, float b) { got = "fpair " + std::to_string(a + b); }
  void Vec(engine::Vector3 v) { got = "vector " + std::to_string(v.x + v.y + v.z); }
  void List(const std::vector<int>& v) { got = "list " + std::to_string(v.size()); }
  // A const method with a result can be a row too; the caller by name learns only that it was
  // delivered, not the 7.
  int Getter() const { return 7; }
  void Throws() { throw std::logic_error("broken button"); }

  const engine::MethodTable* Methods() const override {
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // for whoever holds it.
    static const auto table = engine::MethodTable::Of<Target>({
        {"None", &Target::None},
        {"Int", &Target::Int},
        {"Bool", &Target::Bool},
        {"Float", &Target::Float},
        {"Double", &Target::Double},
        {"String", &Target::String},
        {"Pair", &Target::Pair},
        {"Triple", &Target::Triple},
        {"FPair", &Target::FPair},
        {"Vec", &Target::Vec},
        {"List", &Target::List},
        {"Getter", &Target::Getter},
        {"Throws", &Target::Throws},
    });
    return &table;
  }
};

// A derived class lists its own methods and keeps its base's.
class Derived : public Target {
 public:
  void Extra() { got = "extra"; }
  const engine::MethodTable* Methods() const override {
    // The base is named in Target::Methods() because a plain virtual call would come back into
    // this function while its static is still being initialised. The base table passed here is
    // what lets "None" reach a Derived.
    static const auto table = engine::MethodTable::Of<Derived>({{"Extra", &Derived::Extra}}, Target::Methods());
    return &table;
  }
};

// A component composed of parts: plain classes with their own rows, the second one placed after
// the first inside the object, so a row must find its part and not the object's start.
struct CountPart {
  int count = 0;
  void Add(int n) { count += n; }
  // The rows name members of the part alone and know nothing of the class that will contain it;
  // AddPart<Composed> supplies that class.
  static const engine::MethodTable::PartRows<CountPart>& Rows() {
    static const engine::MethodTable::PartRows<CountPart> rows = {{"Add", &CountPart::Add}};
    return rows;
  }
};
struct NamePart {
  std::string name = "none";
  void Rename(const std::string& n) { name = n; }
  static const engine::MethodTable::PartRows<NamePart>& Rows() {
    static const engine::MethodTable::PartRows<NamePart> rows = {{"Rename", &NamePart::Rename}};
    return rows;
  }
};
class Composed : public engine::Component, public CountPart, public NamePart {
 public:
  bool own = false;
  void Shared() { own = true; }
  const engine::MethodTable* Methods() const override {
    // The lambda adds both parts before the static is set, so no caller gets a table with only the
    // class's own row.
    static const auto table = [] {
      auto t = engine::MethodTable::Of<Composed>({{"Shared", &Composed::Shared}});
      t.AddPart<Composed>(CountPart::Rows());
      t.AddPart<Composed>(NamePart::Rows());
      return t;
    }();
    return &table;
  }
};

}  // namespace

using MethodTableTest = EngineTest;

TEST_F(MethodTableTest, EachArgumentKindReachesItsMethod) {
  auto& t = SceneObject::Create("T").AddComponent<Target>();
  struct Case {
    const char* method;
    Arg arg;
    std::string expect;
  };
  // The fractions are exact in binary (0.5 + 0.25 = 0.75), so the printed text can be compared as
  // it stands.
  const std::vector<Case> cases = {
      {"None", {}, "none"},
      {"None", Arg(5), "none"},  // a method without parameters ignores the value
      {"Int", Arg(-3), "int -3"},
      {"Bool", Arg(true), "bool true"},
      {"Float", Arg(1.5f), "float 1.500000"},
      {"Double", Arg(2.25), "double 2.250000"},
      {"String", Arg("가나"), "string 가나"},
      {"Pair", Arg(engine::IntPair{4, 5}), "pair 4,5"},
      {"Triple", Arg(engine::IntTriple{1, 2, 3}), "triple 6"},
      {"FPair", Arg(engine::FloatPair{0.5f, 0.25f}), "fpair 0.750000"},
      {"Vec", Arg(engine::Vector3{1, 2, 3}), "vector 6.000000"},
      {"List", Arg(std::vector<int32_t>{1, 2, 3, 4}), "list 4"},
  };
  for (auto& c : cases) {
    // Cleared for each case, or a call that never arrived could pass on the text of the case
    // before; "None" comes twice in a row.
    t.got.clear();
    EXPECT_TRUE(t.Object().SendMessage(c.method, c.arg)) << c.method;
    EXPECT_EQ(t.got, c.expect) << c.method;
  }
  EXPECT_TRUE(t.Object().SendMessage("Getter"));
  // An argument of the wrong kind would be logged as an error, so zero means that each conversion
  // above was accepted.
  EXPECT_EQ(engine::Log::ErrorCount(), 0u);
}

// A second binder of a name on one object: another class than the first.
class Echo : public engine::Component {
 public:
  bool called = false;
  void None() { called = true; }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<Echo>({{"None", &Echo::None}});
    return &table;
  }
};

TEST_F(MethodTableTest, PartRowsReachTheirPartAndTheClassOwnRowsToo) {
  auto& c = SceneObject::Create("C").AddComponent<Composed>();
  EXPECT_TRUE(c.Object().SendMessage("Add", Arg(3)));
  EXPECT_TRUE(c.Object().SendMessage("Add", Arg(4)));
  EXPECT_TRUE(c.Object().SendMessage("Rename", Arg("kept")));
  // 0 + 3 + 4 = 7, read through the component itself: the row changed the live part inside the
  // object, and its state lasts between calls.
  EXPECT_EQ(c.count, 7);
  EXPECT_EQ(c.name, "kept");
  EXPECT_TRUE(c.Object().SendMessage("Shared"));
  EXPECT_TRUE(c.own);
  EXPECT_EQ(c.count, 7);
  EXPECT_EQ(engine::Log::ErrorCount(), 0u);
}

// A name bound twice on one object is refused where the binding is made, with both owners named:
// two rows of one table when the table is built, two classes' components when the second is added
// (a by-name call reaches the first). Two components of one class share one table and both answer.
TEST_F(MethodTableTest, ANameBoundTwiceIsRefusedWithBothOwnersNamed) {
  // Shared is bound under the name "Add" on purpose, so that the row of CountPart collides with it
  // when the part is added.
  auto table = engine::MethodTable::Of<Composed>({{"Add", &Composed::Shared}});
  table.AddPart<Composed>(CountPart::Rows());
  ASSERT_EQ(engine::Log::ErrorCount(), 1u);
  const std::string rows = LogLines().back();
  EXPECT_NE(rows.find("\"Add\" is bound twice"), std::string::npos) << rows;
  EXPECT_NE(rows.find("Composed"), std::string::npos) << rows;
  EXPECT_NE(rows.find("CountPart"), std::string::npos) << rows;
  // The refused row is dropped and not appended: one entry is left, and Find leads to the same
  // owner as that entry.
  ASSERT_EQ(table.Entries().size(), 1u);
  EXPECT_EQ(engine::MethodTable::OwnerName(*table.Find("Add")), engine::MethodTable::OwnerName(table.Entries()[0]));

  SceneObject& object = SceneObject::Create("Twice");
  auto& first = object.AddComponent<Target>();
  auto& twin = object.AddComponent<Target>();
  // Still 1: the second Target brings the table the object already has, which is no clash. Echo
  // brings another table with "None" in it and raises the count to 2.
  EXPECT_EQ(engine::Log::ErrorCount(), 1u);
  auto& second = object.AddComponent<Echo>();
  ASSERT_EQ(engine::Log::ErrorCount(), 2u);
  const std::string components = LogLines().back();
  EXPECT_NE(components.find("Twice: \"None\" is bound by both"), std::string::npos) << components;
  EXPECT_NE(components.find("Target"), std::string::npos) << components;
  EXPECT_NE(components.find("Echo"), std::string::npos) << components;
  EXPECT_TRUE(object.SendMessage("None"));
  EXPECT_EQ(first.got, "none");
  EXPECT_EQ(twin.got, "none");
  EXPECT_FALSE(second.called);
}

TEST_F(MethodTableTest, MissingReceiverWrongKindAndExceptionsAreLoggedNotFatal) {
  auto& t = SceneObject::Create("T").AddComponent<Target>();
  EXPECT_FALSE(t.Object().SendMessage("Nothing"));
  EXPECT_TRUE(engine::EventLog::Contains("log", "SendMessage Nothing has no receiver on T"));
  // Receiver::Optional makes the same miss silent: the result is still false, but the error count
  // stays at 1.
  EXPECT_FALSE(t.Object().SendMessage("Nothing", {}, engine::Receiver::Optional));
  EXPECT_EQ(engine::Log::ErrorCount(), 1u);

  t.got = "untouched";
  // The name is found, but the value is a string where an int is needed, so the method is not
  // called and got keeps its text.
  t.Object().SendMessage("Int", Arg("five"));
  EXPECT_EQ(t.got, "untouched");
  EXPECT_TRUE(engine::EventLog::Contains("log", "Target.Int on T takes int, not string"));
  // Leaving out the argument is refused as well when the method has parameters; the reverse, a
  // value for a method without any, is accepted.
  t.Object().SendMessage("Pair");
  EXPECT_EQ(t.got, "untouched");

  t.Object().SendMessage("Throws");
  EXPECT_TRUE(
      engine::EventLog::Contains("log", "Exception in (anonymous namespace)::Target.Throws on T: broken button"));
  // One error for the missing receiver, one for the string, one for the missing pair and one for
  // the exception: 4. The optional miss adds none.
  EXPECT_EQ(engine::Log::ErrorCount(), 4u);
}

TEST_F(MethodTableTest, SendReachesEveryComponentOfOneObjectBroadcastTheActiveTree) {
  auto& root = SceneObject::Create("Root");
  auto& a = root.AddComponent<Target>();
  auto& b = root.AddComponent<Derived>();
  auto& kid = SceneObject::Create("Kid", &root).AddComponent<Target>();
  auto& hidden = SceneObject::Create("Hidden", &root).AddComponent<Target>();
  // Switched off before the first call, so neither the broadcast through its parent nor a direct
  // call may reach it.
  hidden.Object().SetActive(false);
  root.SendMessage("None");
  EXPECT_EQ(a.got, "none");
  EXPECT_EQ(b.got, "none");
  // SendMessage stays on the object it is called on; children hear only a broadcast.
  EXPECT_EQ(kid.got, "");
  // Only Derived has this row. The Target on the same object is passed over, and one receiver is
  // enough.
  root.SendMessage("Extra");
  EXPECT_EQ(b.got, "extra");
  root.BroadcastMessage("Int", 9);
  EXPECT_EQ(kid.got, "int 9");
  EXPECT_EQ(hidden.got, "");
  EXPECT_FALSE(hidden.Object().SendMessage("None")) << "an inactive object receives nothing";
}

TEST_F(MethodTableTest, CallsToWatchedObjectsAreRecorded) {
  auto& t = SceneObject::Create("T").AddComponent<Target>();
  t.Object().SetWatched(true);
  t.Object().SendMessage("Pair", engine::IntPair{1, 2});
  // The pair is written with parentheses of its own inside those of the call, hence the doubled
  // ones.
  EXPECT_TRUE(engine::EventLog::Contains("call", "T.Pair((1, 2))"));
}

TEST_F(MethodTableTest, RepeatedCallsFollowComponentsAddedRemovedAndCallsInsideCalls) {
  struct Relay : engine::Component {
    std::vector<std::string>* seen = nullptr;
    void Ping() {
      seen->push_back("ping");
      Object().SendMessage("Pong", {}, engine::Receiver::Optional);  // refills the object's lookups
    }
    void Pong() { seen->push_back("pong"); }
    const engine::MethodTable* Methods() const override {
      static const auto table = engine::MethodTable::Of<Relay>({{"Ping", &Relay::Ping}, {"Pong", &Relay::Pong}});
      return &table;
    }
  };
  std::vector<std::string> seen;
  auto& o = SceneObject::Create("O");
  auto& first = o.AddComponent<Target>();
  // Called before the second Target exists, so a lookup remembered from this call would miss that
  // component if adding it did not renew the lookup.
  o.SendMessage("Int", 1);
  auto& second = o.AddComponent<Target>();
  o.SendMessage("Int", 2);
  EXPECT_EQ(first.got, "int 2");
  EXPECT_EQ(second.got, "int 2") << "a component added after a call is reached by the next";
  engine::Destroy(first);
  // Gives the engine a frame to finish the removal; first must not be read from here on.
  Frames(1);
  second.got.clear();
  o.SendMessage("Int", 3);
  EXPECT_EQ(second.got, "int 3");
  // The callback sets seen on each Relay before the first Ping, which uses the pointer without a
  // null check.
  o.AddComponent<Relay>([&](Relay& r) { r.seen = &seen; });
  o.AddComponent<Relay>([&](Relay& r) { r.seen = &seen; });
  o.SendMessage("Ping");
  o.SendMessage("Ping");
  // One Ping message reaches two Relays, and each sends Pong to both before the other gets its
  // Ping. That makes ping, pong, pong twice per message and four times for two messages. An outer
  // call that lost its place when the inner one refilled the lookups would break this order.
  EXPECT_EQ(seen, (std::vector<std::string>{"ping", "pong", "pong", "ping", "pong", "pong", "ping", "pong", "pong",
                                            "ping", "pong", "pong"}));
}
