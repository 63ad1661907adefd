/*
 * Declares a base that keeps bound values in numbered slots, and two binders that choose the slot
 * count, the default format and the fault text. The base ties its own two paths to slots 0 and 1,
 * and the three-value binder adds a path and a setter for slot 2.
 */
#pragma once

#include "databinding/binders/Binder.h"
#include "ui/Namespaces.h"

namespace Platform {
class Label;
}

namespace Duskmere {

/// The base of the binders that format several separately bound values into one label.
class ArgumentsTextBinder : public Binder {
public:
    static void Describe(TypeBuilder<ArgumentsTextBinder>& type);

protected:
    // `formatFault` is kept as a bare pointer, so it must outlive the binder, as a string literal
    // does.
    ArgumentsTextBinder(std::size_t count, std::string formatString, const char* formatFault);

    void CreateBindings() override;
    // `index` must be below the `count` given to the constructor.
    void SetArgument(std::size_t index, const Value& value);

private:
    void OnRegistering() override;
    void CheckNested(const BindingChecker& checker) const override;
    bool FormatFitsArguments() const;

    void SetFirstArgument(const Value& value) { SetArgument(0, value); }
    void SetSecondArgument(const Value& value) { SetArgument(1, value); }

    std::string _firstArgumentPath;
    std::string _secondArgumentPath;
    std::string _formatString;
    const char* _formatFault;
    // Sized once, in the constructor. The value at index n fills {n} in the format.
    std::vector<Value> _arguments;
    Handle<Label> _target;
};

/// A line such as "Chapter 3/12".
class TwoArgumentsTextBinder final : public ArgumentsTextBinder {
public:
    TwoArgumentsTextBinder();
};

/// A line such as "Book 1 ► Chapter 3/12".
class ThreeArgumentsTextBinder final : public ArgumentsTextBinder {
public:
    ThreeArgumentsTextBinder();

    static void Describe(TypeBuilder<ThreeArgumentsTextBinder>& type);

private:
    void CreateBindings() override;
    void SetThirdArgument(const Value& value) { SetArgument(2, value); }

    std::string _thirdArgumentPath;
};

} // namespace Duskmere
