package com.SDKAdapter;

public interface IPlinthCallBack {
    void onSuccess(String data);

    void onError(String errorInfo);
}
