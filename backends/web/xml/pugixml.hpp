#pragma once
// The part of pugixml's interface the property-list reader uses, over rapidxml (a header
// from Debian's librapidxml-dev): pugixml itself comes only as a binary library, which a
// WebAssembly build cannot link. Like pugixml's defaults, entities are expanded and comments,
// the declaration and the doctype are skipped.
#include <csetjmp>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#define RAPIDXML_NO_EXCEPTIONS
#include <rapidxml.hpp>

namespace pugi {

enum xml_node_type { node_null, node_document, node_element, node_pcdata, node_cdata, node_other };

class xml_node {
public:
    xml_node() = default;
    explicit xml_node(rapidxml::xml_node<char>* n) : n_(n) {}
    explicit operator bool() const { return n_ != nullptr; }
    const char* name() const { return n_ ? n_->name() : ""; }
    xml_node_type type() const {
        if (!n_) return node_null;
        switch (n_->type()) {
            case rapidxml::node_document: return node_document;
            case rapidxml::node_element: return node_element;
            case rapidxml::node_data: return node_pcdata;
            case rapidxml::node_cdata: return node_cdata;
            default: return node_other;
        }
    }
    xml_node first_child() const { return xml_node(n_ ? n_->first_node() : nullptr); }
    xml_node next_sibling() const { return xml_node(n_ ? n_->next_sibling() : nullptr); }
    xml_node child(const char* name) const { return xml_node(n_ ? n_->first_node(name) : nullptr); }
    // The text of the first text or CDATA child, as pugixml gives it.
    const char* child_value() const {
        for (auto* c = n_ ? n_->first_node() : nullptr; c; c = c->next_sibling())
            if (c->type() == rapidxml::node_data || c->type() == rapidxml::node_cdata) return c->value();
        return "";
    }

protected:
    rapidxml::xml_node<char>* n_ = nullptr;
};

struct xml_parse_result {
    bool ok = false;
    std::string what;
    explicit operator bool() const { return ok; }
    const char* description() const { return what.c_str(); }
};

namespace detail {
// rapidxml without exceptions calls this on a broken document and must not return to the
// parser; the document's load jumps back out of it (the parser's frames own nothing).
inline std::jmp_buf*& parseEscape() {
    thread_local std::jmp_buf* escape = nullptr;
    return escape;
}
inline std::string& parseError() {
    thread_local std::string what;
    return what;
}
}  // namespace detail

class xml_document : public xml_node {
public:
    xml_parse_result load_buffer(const void* data, std::size_t size) {
        text_.assign(static_cast<const char*>(data), static_cast<const char*>(data) + size);
        text_.push_back('\0');
        doc_ = std::make_unique<rapidxml::xml_document<char>>();
        xml_parse_result result;
        std::jmp_buf escape;
        detail::parseEscape() = &escape;
        if (setjmp(escape) == 0) {
            doc_->parse<rapidxml::parse_default>(text_.data());
            n_ = doc_.get();
            result.ok = true;
        } else {
            n_ = nullptr;
            result.what = detail::parseError();
        }
        detail::parseEscape() = nullptr;
        return result;
    }

private:
    std::vector<char> text_;
    std::unique_ptr<rapidxml::xml_document<char>> doc_;
};

}  // namespace pugi

namespace rapidxml {
inline void parse_error_handler(const char* what, void*) {
    pugi::detail::parseError() = what;
    std::longjmp(*pugi::detail::parseEscape(), 1);
}
}  // namespace rapidxml
