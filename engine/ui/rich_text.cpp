/*
 * Turns UTF-8 text into a flat list of characters and sprites, each carrying its complete style.
 * The main loop offers each bracketed run to the parser and decodes a character wherever no tag
 * was applied. The parser's stack of styles is one entry longer than its stack of open kinds,
 * because the base style lies at the bottom; the top entry styles whatever is added next.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <optional>
#include <string>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes one character at `at` and moves past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
  // Needs `at` to be inside the text. At least this byte is consumed whatever follows, so the
  // caller's loop always advances.
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, code = lead & 0x07;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < extra; ++i) {
    // The byte that breaks the sequence is left unread and starts the next character: E2 41 gives
    // U+FFFD and then 'A'.
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
      return kReplacement;
    }
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses values written with more bytes than they need, surrogates, and values beyond the
  // Unicode range. C0 80 decodes to 0, below the 0x80 that two bytes must reach.
  if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return kReplacement;
  }
  return code;
}

std::optional<float> ReadNumber(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text, so "48px" and an empty text are both refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

class Parser {
 public:
  Parser(const TextStyle& base, std::vector<TextItem>& items) : base_(base), items_(items) {
    styles_.push_back(base);
  }

  void Add(char32_t code) { items_.push_back({code, -1, Style()}); }

  /// Applies the tag between the brackets; false if it is not one.
  bool Apply(std::string_view tag) {
    if (tag == "b") return Push([](TextStyle& style) { style.isBold = true; }, Kind::Bold);
    if (tag == "/b") return Pop(Kind::Bold);
    if (tag == "/color") return Pop(Kind::Color);
    if (tag == "/size") return Pop(Kind::Size);
    if (tag.starts_with("color=")) {
      std::string_view value = Unquote(tag.substr(6));
      const std::optional<Color> color = Color::Parse(value);
      if (!color) return false;
      return Push([&](TextStyle& style) { style.color = *color; }, Kind::Color);
    }
    if (tag.starts_with("size=")) {
      std::string_view value = Unquote(tag.substr(5));
      const bool isShare = value.ends_with('%');
      const std::optional<float> number =
          ReadNumber(isShare ? value.substr(0, value.size() - 1) : value);
      if (!number || *number <= 0) return false;
      // A percentage is of the base size, not of the enclosing tag's: with a base of 36, 150%
      // gives 54 even inside <size=48>.
      const float size = isShare ? base_.size * *number / 100 : *number;
      return Push([&](TextStyle& style) { style.size = size; }, Kind::Size);
    }
    if (tag.starts_with("sprite=")) {
      const std::string_view value = Unquote(tag.substr(7));
      int index = -1;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
      // A negative index is refused because -1 marks an item as a character.
      if (error != std::errc() || end != value.data() + value.size() || index < 0) return false;
      items_.push_back({0, index, Style()});
      return true;
    }
    return false;
  }

 private:
  enum class Kind { Bold, Color, Size };

  static std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      return value.substr(1, value.size() - 2);
    }
    return value;
  }

  template <class Change>
  bool Push(Change change, Kind kind) {
    TextStyle style = Style();
    change(style);
    styles_.push_back(style);
    kinds_.push_back(kind);
    return true;
  }

  bool Pop(Kind kind) {
    // Undoes the latest opening of this kind, keeping what was opened after it.
    for (std::size_t i = kinds_.size(); i-- > 0;) {
      if (kinds_[i] != kind) continue;
      kinds_.erase(kinds_.begin() + static_cast<std::ptrdiff_t>(i));
      // One further along than in kinds_, since entry 0 is the base style, which is never removed.
      styles_.erase(styles_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      Restyle();
      return true;
    }
    return false;
  }

  /// Works the stack of styles out again from the kinds still open.
  void Restyle() {
    // Styles opened after the removed one were copied from it and still hold its change. Each is
    // rebuilt from the one below, taking only the field its own kind sets: after <b><size=48></b>
    // the size stays 48 and the bold is gone.
    std::vector<TextStyle> styles{base_};
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
      TextStyle style = styles.back();
      const TextStyle& opened = styles_[i + 1];
      switch (kinds_[i]) {
        case Kind::Bold:
          style.isBold = true;
          break;
        case Kind::Color:
          style.color = opened.color;
          break;
        case Kind::Size:
          style.size = opened.size;
          break;
      }
      styles.push_back(style);
    }
    // Replaced only now, because the loop reads the old entries.
    styles_ = std::move(styles);
  }

  const TextStyle& Style() const { return styles_.back(); }

  // The base style and the item list belong to the caller and must outlive the parser.
  const TextStyle& base_;
  std::vector<TextItem>& items_;
  std::vector<TextStyle> styles_;
  std::vector<Kind> kinds_;
};

}  // namespace

std::vector<TextItem> ParseRichText(std::string_view text, const TextStyle& base, bool isRich) {
  std::vector<TextItem> items;
  Parser parser(base, items);
  std::size_t at = 0;
  while (at < text.size()) {
    if (isRich && text[at] == '<') {
      const std::size_t close = text.find('>', at + 1);
      // When the tag is refused, `at` still stands on the '<', which is then added as a plain
      // character. In "a < b <b>c" the first try sees " b <b" and fails, and the later <b> still
      // applies.
      if (close != std::string_view::npos && parser.Apply(text.substr(at + 1, close - at - 1))) {
        at = close + 1;
        continue;
      }
    }
    const char32_t code = DecodeUtf8(text, at);
    // Dropped so that "\r\n" yields a single line break.
    if (code == U'\r') continue;
    parser.Add(code);
  }
  return items;
}

}  // namespace Engine
