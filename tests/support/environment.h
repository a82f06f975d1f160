#pragma once
// environment.h: an environment variable changed for the length of a test.

#include <cstdlib>
#include <optional>
#include <string>

namespace dorvak::test {

/// Sets (or, for nullptr, removes) an environment variable and puts the old value back on destruction.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        apply(value);
    }
    ~EnvironmentOverride() { apply(m_old ? m_old->c_str() : nullptr); }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    void apply(const char* value)
    {
        if (value != nullptr)
            setenv(m_name.c_str(), value, 1);
        else
            unsetenv(m_name.c_str());
    }

    std::string m_name;
    std::optional<std::string> m_old;
};

} // namespace dorvak::test
