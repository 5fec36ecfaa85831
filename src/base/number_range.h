// The range a number typed into a field may take. A dialog refuses a text
// outside it, naming the range, before any work starts; the settings that
// the dialogs copy back take only values brought into it, so no search ever
// runs on a number beyond the instrument (a span of 99999 frets).
#pragma once

#include <string>
#include <string_view>

namespace velmo {

struct NumberRange {
    std::string name;  // the field as its caption names it
    double lowest = 0;
    double highest = 0;
    bool whole = true;  // false: a decimal part is allowed ("0.4")

    // The text is a number (blanks around it allowed, nothing else) inside the range.
    bool admits(std::string_view text) const;
    // What the user is told when the text is refused.
    std::string refusal() const;
    // The text's numeric value moved into the range.
    double bounded(std::string_view text) const;
};

// One digit per string, 0..highestDigit, at least one and at most `strings`
// digits: a string filter ("1" the string sounds, "0" it is left out) has
// highestDigit 1.
struct StringDigits {
    std::string name;
    int highestDigit = 1;

    bool admits(std::string_view text, int strings) const;
    std::string refusal(int strings) const;
};

// A text field of a dialog's form and the range it takes; `inUse` tells
// whether the field counts now (a field disabled by its check box does not).
template <class Form>
struct FormNumber {
    std::string Form::*field;
    NumberRange range;
    bool (Form::*inUse)() const = nullptr;  // null: always in use
};

// The first field in use that a form cannot take, with the message that
// says why; no field when every one is good.
template <class Form>
struct FormRefusal {
    std::string Form::*field = nullptr;
    std::string message;
};

template <class Form, class Numbers>
FormRefusal<Form> RefuseNumbers(const Form& form, const Numbers& numbers) {
    for (const FormNumber<Form>& number : numbers) {
        bool inUse = !number.inUse || (form.*number.inUse)();
        if (inUse && !number.range.admits(form.*number.field))
            return {number.field, number.range.refusal()};
    }
    return {};
}

// The numeric value of a text for `field`, moved into the field's range;
// `fallback` when the field is not in the list.
template <class Form, class Numbers>
double BoundedValue(const Numbers& numbers, std::string Form::*field, std::string_view text,
                    double fallback) {
    for (const FormNumber<Form>& number : numbers) {
        if (number.field == field)
            return number.range.bounded(text);
    }
    return fallback;
}

}  // namespace velmo
