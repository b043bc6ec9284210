// The null backend: a recording GPU, silent audio, scripted input, an in-memory cloud.
// Each interface of platform/ gets its file here as it is built.
namespace lumbrevale_null {
int NullBackendLinked() { return 1; }
}  // namespace lumbrevale_null
