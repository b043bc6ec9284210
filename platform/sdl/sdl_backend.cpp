// The SDL2 / OpenGL / FreeType / curl backend. Each interface of platform/ gets its
// file here as it is built.
namespace lumbrevale_sdl {
int SdlBackendLinked() { return 1; }
}  // namespace lumbrevale_sdl
