#pragma once
// A small reader for the XML form of the text table: elements with their children and
// the inner markup of each element exactly as written. Attributes, comments, processing
// instructions and a document type are accepted and skipped; it checks that tags nest
// and that there is one root element.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct XmlElement {
    std::string name;
    std::string innerMarkup;  // everything between the start and the end tag, verbatim
    std::vector<XmlElement> children;

    // Every element named `name` at any depth below this one, in document order.
    void CollectDescendants(std::string_view name, std::vector<const XmlElement*>& out) const;
};

class XmlReader {
public:
    // Elements nested deeper than this are refused (the text table nests three deep).
    static constexpr size_t kMaxDepth = 64;

    // The root element, or none with `error` set when the text is not well-formed.
    static std::optional<XmlElement> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace services
