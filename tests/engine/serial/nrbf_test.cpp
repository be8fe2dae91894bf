/*
 * Checks the NRBF writer and reader against exact streams, round trips and damaged input. The
 * first two tests put their streams together from the nrbf_bytes helpers, so a mistake shared by
 * WriteNrbf and ReadNrbf cannot hide in a round trip. Knot is the subject: a number, a list and a
 * pointer to its own kind.
 */
#include "engine/serial/nrbf.h"

#include "engine/core/json.h"
#include "tests/support/nrbf_bytes.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using namespace nrbf_bytes;

struct Knot {
  static void Describe(Type<Knot>& type) {
    type.Field("n", &Knot::n).Field("tags", &Knot::tags).Field("next", &Knot::next);
  }

  int n = 0;
  std::vector<std::string> tags;
  std::shared_ptr<Knot> next;
};

using NrbfTest = RuntimeTest;

TEST_F(NrbfTest, WritesThePublishedFormat) {
  std::string text(200, 'a');
  // The length prefix carries seven bits a byte: 200 is 72 + 128, so 0xC8 holds the 72 plus a
  // continue bit and 0x01 holds the rest.
  EXPECT_EQ(WriteNrbf(text).Stream(), Stream(Byte(6) + Int(1) + "\xC8\x01" + text));

  Knot knot{7, {"x"}, std::make_shared<Knot>(Knot{8})};
  const std::string library = Byte(12) + Int(2) + Name("Quorbit");
  const std::string described = Byte(5) + Int(1) + Name("Knot") + Int(3) + Name("n") + Name("tags") + Name("next") +
                                Byte(0) + Byte(6) + Byte(2) + Byte(8) + Int(2);
  // The nested knot, object 4, points back to class 1 and so repeats no member names. Both lists
  // are only referenced at first, as 3 and 5, and follow at the end with 5 ahead of 3.
  const std::string inner = Byte(1) + Int(4) + Int(1) + Int(8) + Reference(5) + Byte(10);
  const std::string arrays = Byte(17) + Int(5) + Int(0) + Byte(17) + Int(3) + Int(1) + Text(6, "x");
  EXPECT_EQ(WriteNrbf(knot).Stream(), Stream(library + described + Int(7) + Reference(3) + inner + arrays));
}

TEST_F(NrbfTest, ReadsWhatAnotherWriterOrVersionWrote) {
  // Other members in another order, a forward reference, a shared text and packed nulls.
  const std::string stream =
      Stream(Byte(4) + Int(1) + Name("Knot") + Int(3) + Name("tags") + Name("gone") + Name("when") + Byte(6) + Byte(0) +
             Byte(0) + Byte(7) + Byte(13) + Reference(2) + "\xFE\xFF" + Int(0) + Int(1 << 30) + Byte(17) + Int(2) +
             Int(4) + Text(3, "a") + Byte(13) + Byte(2) + Reference(3));
  // The stream has no n, so the 5 set here must survive. Its list counts 1 text + 2 packed nulls +
  // 1 reference = 4; reading into a Knot turns the nulls into empty texts, while the view keeps
  // them null.
  Knot knot{.n = 5};
  ReadNrbf(stream, knot);
  EXPECT_EQ(ToJson(knot), R"({"n":5,"tags":["a","","","a"],"next":null})");
  EXPECT_EQ(WriteJson(ViewNrbf(stream)),
            Format(R"({{"$type":"Knot","tags":["a",null,null,"a"],"gone":-2,"when":{0}}})", ToJson(DateTime{})));

  std::string text;
  EXPECT_EQ(ErrorFrom([&] { ReadNrbf(stream, text); }), "a stored Knot is no String");
}

TEST_F(NrbfTest, APrimitiveOrNothingMayBeTheRoot) {
  Value written = 2.5, read;
  ReadNrbf(WriteNrbf(written).bytes, read);
  EXPECT_EQ(ToJson(read), "2.5");
  written = {};
  ReadNrbf(WriteNrbf(written).bytes, read);
  EXPECT_TRUE(read.IsEmpty());
}

TEST_F(NrbfTest, RefusesToWriteACycle) {
  auto knot = std::make_shared<Knot>();
  knot->next = knot;
  EXPECT_THAT(ErrorFrom([&] { WriteNrbf(knot); }), HasSubstr("cycle"));
  // The knot owns itself through next and would never be freed without this.
  knot->next = nullptr;
}

TEST_F(NrbfTest, DamageGivesAnErrorAndNothingWorse) {
  // A Value gives no static type to read into, so Knot has to be registered.
  The<TypeRegistry>().Add<Knot>();
  std::map<std::string, Value> values{{"knot", Knot{1, {"a", "b"}, std::make_shared<Knot>()}},
                                      {"list", std::vector{1, 2}},
                                      {"on", true},
                                      {"when", DateTime::From(2020, 1, 1)}};
  const std::string stream(WriteNrbf(values).Stream());
  for (std::size_t size = 0; size < stream.size(); ++size)
    EXPECT_THROW(ReadNrbf(stream.substr(0, size), values), Error);

  // A flip inside a number or a text is still a stream, so only crashes and other exceptions count here.
  for (std::size_t bit = 0; bit < 8 * stream.size(); ++bit) {
    std::string flipped = stream;
    flipped[bit / 8] ^= 1 << bit % 8;
    try {
      ViewNrbf(flipped);
      ReadNrbf(flipped, values);
    } catch (const Error&) {
    }
  }
}

}  // namespace
}  // namespace quorbit
