// The window shell (application delegate, view controller, GPU view) lands here.
namespace lumbrevale_app {
int ShellLinked() { return 1; }
}  // namespace lumbrevale_app
