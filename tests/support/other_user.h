// other_user.h — runs part of a test as a user who is not root, so that file
// permissions apply to it (tests run as root in CI), in a forked child, and
// brings back the text it reports.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mantora::test_support {

/// Runs `work` in a forked child as the user nobody (when the test runs as
/// root) and returns the text `work` returned; nothing when the child could
/// not change user or did not end normally.
std::optional<std::string> as_another_user(const std::function<std::string()>& work);

}  // namespace mantora::test_support
