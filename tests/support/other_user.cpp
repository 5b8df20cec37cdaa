// other_user.cpp — see other_user.h.
#include "support/other_user.h"

#include <sys/wait.h>
#include <unistd.h>

namespace mantora::test_support {

std::optional<std::string> as_another_user(const std::function<std::string()>& work) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(fds[0]);
    // The group is changed before the user, because once the user is no longer root it cannot
    // change its group; exit code 3 makes the parent return nothing.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const std::string report = work();
    (void)!write(fds[1], report.data(), report.size());
    _exit(0);
  }
  close(fds[1]);
  std::string report;
  char buffer[4096];
  // The pipe is read to its end before waitpid, so a report larger than the pipe's buffer cannot
  // leave the child blocked on write.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return report;
}

}  // namespace mantora::test_support
