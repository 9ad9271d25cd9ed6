package com.tidewake.platform;

import com.SDKAdapter.IPlinthCallBack;

/** One call's proxy. It holds a number and no pointer, so the SDK may keep it for as long as it likes. */
final class NativeCallBack implements IPlinthCallBack {
    private final long call;

    NativeCallBack(long call) {
        this.call = call;
    }

    @Override
    public void onSuccess(String data) {
        NativeBridge.report(call, true, data);
    }

    @Override
    public void onError(String errorInfo) {
        NativeBridge.report(call, false, errorInfo);
    }
}
