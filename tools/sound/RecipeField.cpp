/*
 * Reads recipe JSON through small views that remember their file and key path, so each broken rule
 * is thrown as a RecipeError naming both. At and Item step down to a child view, and the typed
 * readers check a value before returning it.
 */
#include "sound/RecipeField.h"

#include "sound/SoundRecipe.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <cmath>

namespace tools::sound {

// Only addresses are kept, so the file name and the JSON document must outlive the field and every
// child made from it.
Field::Field(const std::string& file, std::string key, const nlohmann::json& value)
    : file_(&file), key_(std::move(key)), value_(&value) {}

bool Field::Has(const std::string& name) const {
    return value_->is_object() && value_->contains(name);
}

Field Field::At(const std::string& name) const {
    // A key starting with "(" stands for the whole document and is left out of the path: "notes"
    // below it stays "notes", while "gain" below "notes[2]" becomes "notes[2].gain".
    std::string key = key_.starts_with("(") ? name : key_ + "." + name;
    // The temporary field carries the child's key, so the message names what is missing and not
    // its parent.
    if (!Has(name)) Field(*file_, key, *value_).Fail("is missing");
    return Field(*file_, key, value_->at(name));
}

Field Field::Item(size_t index) const {
    return Field(*file_, fmt::format("{}[{}]", key_, index), value_->at(index));
}

double Field::Number(double low, double high) const {
    if (!value_->is_number()) Fail(fmt::format("must be a number from {} to {}", low, high));
    double number = value_->get<double>();
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(number >= low && number <= high)) Fail(fmt::format("must be a number from {} to {}", low, high));
    return number;
}

int Field::Integer(int low, int high) const {
    // NAN sends a value that is not a number into the same failure below. 3.0 passes as 3, but 3.5
    // differs from its floor and is refused.
    double number = value_->is_number() ? value_->get<double>() : NAN;
    if (!(number >= low && number <= high) || number != std::floor(number)) {
        Fail(fmt::format("must be a whole number from {} to {}", low, high));
    }
    return static_cast<int>(number);
}

std::string Field::Text() const {
    if (!value_->is_string()) Fail("must be a text");
    return value_->get<std::string>();
}

void Field::AllowOnly(std::initializer_list<const char*> names) const {
    if (!value_->is_object()) Fail("must be an object");
    for (auto& [name, value] : value_->items()) {
        bool known = false;
        for (const char* allowed : names)
            known = known || name == allowed;
        if (!known)
            Field(*file_, key_.starts_with("(") ? name : key_ + "." + name, value).Fail("is not a key of this object");
    }
}

void Field::Fail(const std::string& rule) const {
    throw RecipeError(*file_, key_, rule);
}

}  // namespace tools::sound
