// The sample model's JSON writer.
#include "sample_json.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace modelkit::sample
{
namespace
{

std::string number(double v)
{
    if (!std::isfinite(v))
        throw std::invalid_argument("modelkit: a JSON number is not finite");
    if (v == 0.0)
        return "0"; // also for -0
    char buf[64];
    if (std::fabs(v) < 1e9 && v == std::floor(v))
    {
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    // Six places also hide the error of a widened float: 0.3f is 0.3000000119 as a double and is
    // written as "0.3".
    std::snprintf(buf, sizeof buf, "%.6f", v);
    std::string s = buf;
    // Stops at the decimal point, so zeros of the whole part survive: 2e9 passes through
    // "2000000000." and loses only the point.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is trimmed to "-0".
    return s == "-0" ? "0" : s;
}

void quoted(std::string& out, const std::string& s)
{
    out += '"';
    for (const char c : s)
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // there and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                throw std::invalid_argument("modelkit: control character in JSON text");
            out += c;
        }
    }
    out += '"';
}

} // namespace

Json Json::array(std::initializer_list<Json> items)
{
    Json j;
    j.kind_ = Kind::Array;
    j.items_ = items;
    return j;
}

Json Json::object(std::initializer_list<std::pair<std::string, Json>> members)
{
    Json j;
    j.kind_ = Kind::Object;
    // Members keep the order given and keys are not compared, so a repeated key is written twice.
    j.members_.assign(members.begin(), members.end());
    return j;
}

Json& Json::set(std::string key, Json value)
{
    if (kind_ != Kind::Object)
        throw std::logic_error("modelkit: JSON set on a non-object");
    members_.emplace_back(std::move(key), std::move(value));
    return *this;
}

Json& Json::push(Json value)
{
    // A default Json is null and is refused too; start a list with Json::array().
    if (kind_ != Kind::Array)
        throw std::logic_error("modelkit: JSON push on a non-array");
    items_.push_back(std::move(value));
    return *this;
}

// Appends to out and calls itself for children with one more tab. The caller has already written
// the indent before the value, so only child lines and the closing bracket add their own.
void Json::write(std::string& out, int indent) const
{
    const std::string inner(indent + 1, '\t'), outer(indent, '\t');
    switch (kind_)
    {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Bool:
        out += bool_ ? "true" : "false";
        break;
    case Kind::Number:
        out += number(number_);
        break;
    case Kind::String:
        quoted(out, text_);
        break;
    case Kind::Array:
        if (items_.empty())
        {
            out += "[]";
            break;
        }
        out += "[\n";
        for (size_t i = 0; i < items_.size(); ++i)
        {
            out += inner;
            items_[i].write(out, indent + 1);
            // The line break follows the last element as well; only the comma is left out.
            out += i + 1 < items_.size() ? ",\n" : "\n";
        }
        out += outer + "]";
        break;
    case Kind::Object:
        if (members_.empty())
        {
            out += "{}";
            break;
        }
        out += "{\n";
        for (size_t i = 0; i < members_.size(); ++i)
        {
            out += inner;
            quoted(out, members_[i].first);
            out += ": ";
            members_[i].second.write(out, indent + 1);
            out += i + 1 < members_.size() ? ",\n" : "\n";
        }
        out += outer + "}";
        break;
    }
}

std::string Json::text() const
{
    std::string out;
    write(out, 0);
    out += '\n';
    return out;
}

} // namespace modelkit::sample
