#include "services/localization/XmlReader.h"

#include <cctype>

namespace services {
namespace {

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::optional<XmlElement> Document(std::string* error) {
        std::optional<XmlElement> root;
        while (true) {
            SkipSpace();
            if (pos_ >= text_.size()) break;
            if (!Starts("<")) return Fail("text outside the root element", error);
            if (SkipMarkupDeclaration()) {
                if (failed_) return Fail(failure_, error);
                continue;
            }
            if (root) return Fail("more than one root element", error);
            root = Element(1);
            if (!root) return Fail(failure_, error);
        }
        if (!root) return Fail("no root element", error);
        return root;
    }

private:
    std::optional<XmlElement> Fail(const std::string& why, std::string* error) {
        if (error) *error = why + " (at offset " + std::to_string(pos_) + ")";
        return std::nullopt;
    }

    bool Starts(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }

    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }

    bool SkipPast(std::string_view end) {
        size_t found = text_.find(end, pos_);
        if (found == std::string_view::npos) {
            failed_ = true;
            failure_ = "unterminated '" + std::string(end) + "' construct";
            pos_ = text_.size();
            return false;
        }
        pos_ = found + end.size();
        return true;
    }

    // Comments, processing instructions, CDATA and document type declarations.
    bool SkipMarkupDeclaration() {
        std::string_view end;
        if (Starts("<!--"))
            end = "-->";
        else if (Starts("<?"))
            end = "?>";
        else if (Starts("<![CDATA["))
            end = "]]>";
        else if (Starts("<!"))
            end = ">";
        else
            return false;
        SkipPast(end);
        return true;
    }

    std::string Name() {
        size_t start = pos_;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (std::isspace(static_cast<unsigned char>(c)) || c == '>' || c == '/' || c == '=') break;
            ++pos_;
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    // Skips attributes up to '>' or '/>'; true when the tag closes itself.
    std::optional<bool> TagEnd() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '"' || c == '\'') {
                size_t close = text_.find(c, pos_ + 1);
                if (close == std::string_view::npos) break;
                pos_ = close + 1;
                continue;
            }
            if (c == '/' && Starts("/>")) {
                pos_ += 2;
                return true;
            }
            if (c == '>') {
                ++pos_;
                return false;
            }
            if (c == '<') break;
            ++pos_;
        }
        failure_ = "unterminated start tag";
        return std::nullopt;
    }

    // `depth` counts this element (the root is 1); the reader recurses once per level,
    // so deeper nesting is refused before it can exhaust the stack.
    std::optional<XmlElement> Element(size_t depth) {
        if (depth > XmlReader::kMaxDepth) {
            failure_ = "elements nested deeper than " + std::to_string(XmlReader::kMaxDepth);
            return std::nullopt;
        }
        ++pos_;  // '<'
        XmlElement element;
        element.name = Name();
        if (element.name.empty()) {
            failure_ = "element without a name";
            return std::nullopt;
        }
        std::optional<bool> selfClosing = TagEnd();
        if (!selfClosing) return std::nullopt;
        if (*selfClosing) return element;
        size_t contentStart = pos_;
        while (pos_ < text_.size()) {
            size_t next = text_.find('<', pos_);
            if (next == std::string_view::npos) break;
            pos_ = next;
            if (Starts("</")) {
                size_t contentEnd = pos_;
                pos_ += 2;
                std::string closing = Name();
                SkipSpace();
                if (closing != element.name || !Starts(">")) {
                    failure_ = "end tag '" + closing + "' does not close '" + element.name + "'";
                    return std::nullopt;
                }
                ++pos_;
                element.innerMarkup = std::string(text_.substr(contentStart, contentEnd - contentStart));
                return element;
            }
            if (SkipMarkupDeclaration()) {
                if (failed_) return std::nullopt;
                continue;
            }
            std::optional<XmlElement> child = Element(depth + 1);
            if (!child) return std::nullopt;
            element.children.push_back(std::move(*child));
        }
        failure_ = "element '" + element.name + "' is not closed";
        return std::nullopt;
    }

    std::string_view text_;
    size_t pos_ = 0;
    bool failed_ = false;
    std::string failure_;
};

}  // namespace

void XmlElement::CollectDescendants(std::string_view wanted, std::vector<const XmlElement*>& out) const {
    for (const XmlElement& child : children) {
        if (child.name == wanted) out.push_back(&child);
        child.CollectDescendants(wanted, out);
    }
}

std::optional<XmlElement> XmlReader::Parse(std::string_view text, std::string* error) {
    return Scanner(text).Document(error);
}

}  // namespace services
