// A JSON writer for the sample model's files, in the shape the SDK's reader needs.
//
// That reader ends a number only at a comma or a line break, so the writer puts every member
// and every element on a line of its own and never lets a number touch a closing bracket; it
// writes numbers without exponents and escapes no character as \u (the reader knows no such
// escape): other text, UTF-8 included, is written as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace modelkit::sample
{

class Json
{
public:
    Json() = default; // null
    Json(bool b) : kind_(Kind::Bool), bool_(b) {}
    Json(int n) : kind_(Kind::Number), number_(n) {}
    Json(double n) : kind_(Kind::Number), number_(n) {}
    Json(float n) : kind_(Kind::Number), number_(n) {}
    Json(const char* s) : kind_(Kind::String), text_(s) {}
    Json(std::string s) : kind_(Kind::String), text_(std::move(s)) {}

    static Json array(std::initializer_list<Json> items = {});
    static Json object(std::initializer_list<std::pair<std::string, Json>> members = {});

    Json& set(std::string key, Json value); // appends a member (objects)
    Json& push(Json value);                 // appends an element (arrays)

    std::string text() const; // the whole document, ending in a line break

private:
    enum class Kind
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object
    };
    void write(std::string& out, int indent) const;

    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0.0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<std::pair<std::string, Json>> members_;
};

} // namespace modelkit::sample
