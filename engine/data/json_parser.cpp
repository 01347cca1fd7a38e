/*
 * Turns JSON text into a tree of DataValue by listening to the events of the nlohmann parser.
 * LineCounter feeds the characters and advances the builder's `line_` as it goes, so a value can
 * be stamped with its line when its event arrives. A key event leaves its name in `key_` for the
 * next Add, while `open_` holds the chain of lists and records not yet closed. Errors are thrown
 * out of the events, which ends the parse.
 */
#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/data/data_value.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

/// Walks the text for the parser, and counts the lines it has reached.
class LineCounter {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // Holds a pointer to the line number, so the copies that the parser makes of this iterator all
  // count into the same variable.
  LineCounter(const char* at, int& line) : at_(at), line_(&line) {}

  reference operator*() const { return *at_; }
  bool operator==(const LineCounter& other) const { return at_ == other.at_; }
  LineCounter& operator++() {
    // A line begins with the character after the break, as the parser looks one past each number.
    if (isAfterBreak_) ++*line_;
    // Only notes the break; the next step counts it. In "[1\n,2]" the parser has already taken the
    // break when it reports 1, yet the line is still 1.
    isAfterBreak_ = *at_++ == '\n';
    return *this;
  }

 private:
  const char* at_;
  int* line_;
  bool isAfterBreak_ = false;
};

}  // namespace

/// Builds the tree of values from the parser's events.
class DataBuilder final : public Json::json_sax_t {
 public:
  explicit DataBuilder(const std::string& fileName)
      : file_(std::make_shared<const std::string>(fileName)) {}

  DataValue Build(std::string_view json) {
    // Both iterators share `line_`, but only the first is advanced. Invalid text throws from
    // parse_error, so `root_` is complete once this returns.
    Json::sax_parse(LineCounter(json.data(), line_), LineCounter(json.data() + json.size(), line_),
                    this);
    return std::move(root_);
  }

  bool null() override {
    Add(Kind::Null);
    return true;
  }
  // Stored as 1 or 0 in `number_`, which AsBool reads back.
  bool boolean(bool value) override { return AddNumber(value ? 1 : 0, Kind::Bool); }
  bool number_integer(number_integer_t value) override {
    return AddNumber(static_cast<double>(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return AddNumber(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return AddNumber(value); }
  bool string(string_t& text) override {
    Add(Kind::Text).text_ = std::move(text);
    return true;
  }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(Kind::Record); }
  bool key(string_t& name) override {
    // Keys arrive only inside a record, so `open_` is not empty here. The check must come before
    // the name is moved away.
    if (open_.back()->Find(name) != nullptr) Fail(fmt::format("\"{}\" is given twice", name));
    key_ = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Kind::List); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    // The parser's message opens with an error code and a place of its own.
    const std::string message = error.what();
    // Keeps what follows the first ": ", or the whole message if there is none.
    const std::size_t start = message.find(": ");
    Fail("not valid JSON: " + (start == std::string::npos ? message : message.substr(start + 2)));
  }

 private:
  using Kind = DataValue::Kind;

  static constexpr std::size_t kMaxDepth = 100;

  DataValue& Add(Kind kind) {
    // Growing `items_` may move its elements, but the pointers in `open_` stay valid: an open
    // value is the last item of its parent, and the parent gains no more items until that value is
    // closed.
    DataValue& value = open_.empty() ? root_ : open_.back()->items_.emplace_back();
    value.kind_ = kind;
    // Empties `key_` as it is taken. In {"a": [1]} the list gets "a" and the 1 inside it gets no
    // key.
    value.key_ = std::exchange(key_, {});
    value.file_ = file_;
    value.line_ = line_;
    return value;
  }

  bool AddNumber(double number, Kind kind = Kind::Number) {
    Add(kind).number_ = number;
    return true;
  }

  bool Open(Kind kind) {
    // Allows 100 open levels and refuses the next, which also bounds the recursion when the tree
    // is destroyed.
    if (open_.size() == kMaxDepth) Fail("nested too deeply");
    open_.push_back(&Add(kind));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw DataError("{}:{}: {}", *file_, line_, message);
  }

  std::shared_ptr<const std::string> file_;
  int line_ = 1;
  std::string key_;
  DataValue root_;
  std::vector<DataValue*> open_;
};

DataValue DataValue::Parse(std::string_view json, const std::string& fileName) {
  return DataBuilder(fileName).Build(json);
}

}  // namespace Engine
