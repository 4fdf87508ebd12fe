#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// What the machine is: its model, system, processor, memory and graphics, read from the machine itself.
/// The graphics facts are filled in once a window's OpenGL ES context exists.
struct SystemInfo {
    std::string DeviceType = "Desktop";
    std::string DeviceName;
    std::string DeviceModel;
    std::string DeviceUniqueIdentifier;  // a digest of the machine id, never the id itself
    std::string OperatingSystem;
    std::string DeviceSystemVersion;
    std::string DeviceGeneration;
    std::string ProcessorType;
    int ProcessorCount = 0;
    int ProcessorFrequency = 0;  // MHz
    int SystemMemorySize = 0;    // MB
    std::string GraphicsDeviceName;
    int GraphicsDeviceId = 0;
    std::string GraphicsDeviceType = "OpenGLES3";
    std::string GraphicsDeviceVendor;
    int GraphicsDeviceVendorId = 0;
    std::string GraphicsDeviceVersion;
    int GraphicsMemorySize = 0;  // MB, when the driver says
    bool GraphicsMultiThreaded = false;
    int GraphicsShaderLevel = 30;
    int SupportedRenderTargetCount = 0;
    bool Supports2DArrayTextures = true;
    bool Supports3DTextures = true;
    bool SupportsAccelerometer = false;
    bool SupportsAudio = true;
    bool SupportsComputeShaders = false;
    bool SupportsGyroscope = false;
    bool SupportsImageEffects = true;
    bool SupportsInstancing = true;
    bool SupportsLocationService = false;
    bool SupportsMotionVectors = false;
    bool SupportsRawShadowDepthSampling = true;
    bool SupportsRenderToCubemap = true;
    bool SupportsSparseTextures = false;
    bool SupportsVibration = false;

    /// This machine's facts, read on first use (and the graphics ones again once a context is current).
    static const SystemInfo& Get();
};

/// The memory counters that the developer tools show, in bytes.
struct MemoryStats {
    int64_t TotalAllocated = 0;   // in use by the program's allocator
    int64_t TotalReserved = 0;    // taken from the system by the allocator
    int64_t TotalUnreserved = 0;  // reserved but not in use
    int64_t UsedHeapSize = 0;     // resident in memory
    int64_t ObjectHeapSize = 0;   // the main heap, where scene objects live
    int64_t ObjectHeapUsed = 0;   // the part of it in use

    static MemoryStats Read();
};

}  // namespace Engine
