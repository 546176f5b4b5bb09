#pragma once
// The fields of a URL-encoded form post, in the order they were added, and their
// encoding as a request body (UTF-8, application/x-www-form-urlencoded).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

class HttpForm {
public:
    using Field = std::pair<std::string, std::string>;

    void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<Field>& Fields() const { return fields_; }
    bool Empty() const { return fields_.empty(); }

    // "name=value&name=value", each part encoded with FormEncode.
    std::string Encode() const;

    static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

private:
    std::vector<Field> fields_;
};

// Form encoding of one name or value: letters, digits and "*-._" stay, a space becomes
// "+", every other byte of the UTF-8 text becomes "%XX" (upper-case hex).
std::string FormEncode(std::string_view text);

}  // namespace engine::net
