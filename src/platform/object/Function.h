#pragma once

#include "platform/object/Error.h"

#include <typeinfo>

namespace platform {

/// A plain function of any signature, which is checked when the function is taken out again.
class Function {
public:
    template <class Result, class... Parameters>
    Function(Result (*function)(Parameters...))
        : _function(reinterpret_cast<void (*)()>(function)), _signature(&typeid(Result(Parameters...)))
    {
    }

    template <class Signature>
    Signature* as() const
    {
        if (*_signature != typeid(Signature))
            throw Error("The function has another signature");
        return reinterpret_cast<Signature*>(_function);
    }

    bool operator==(const Function& other) const { return _function == other._function; }

private:
    void (*_function)();
    const std::type_info* _signature;
};

} // namespace platform
