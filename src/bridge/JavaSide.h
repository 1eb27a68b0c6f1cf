#pragma once

#include <string>
#include <variant>
#include <vector>

using JavaValue = std::variant<int, std::string>;
using JavaArguments = std::vector<JavaValue>;

// The static methods of the application's bridge class, AppJNI, known by name and argument types. The one that
// exists is the one that the game calls. A method that is missing does nothing.
class JavaSide {
public:
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;
    virtual ~JavaSide() { s_current = nullptr; }

    static JavaSide* current() { return s_current; }

    virtual void callVoid(const std::string& method, const JavaArguments& arguments) = 0;
    // Empty also when the method is missing or gives null.
    virtual std::string callString(const std::string& method, const JavaArguments& arguments) = 0;

protected:
    JavaSide() { s_current = this; }

private:
    static inline JavaSide* s_current = nullptr;
};
